#include "files/AccountFileForms.h"

#include <algorithm>

namespace {

AccountFileLoadResult ReadAccountForm(const QString& path, const Book&, DateValue today, const FileProgress& progress)
{
    return LoadAccountFile(path, today, progress);
}

} // namespace

const std::vector<BookOpenForm>& BookOpenForms()
{
    static const std::vector<BookOpenForm> forms = {
        {QStringLiteral("*.acc"), true, &ReadAccountForm},
    };
    return forms;
}

const std::vector<BookSaveForm>& BookSaveForms()
{
    static const std::vector<BookSaveForm> forms = {
        {QStringLiteral("acc"), true, &SaveAccountFile},
    };
    return forms;
}

const BookOpenForm& OpenFormOfPattern(const QString& pattern)
{
    const std::vector<BookOpenForm>& forms = BookOpenForms();
    const auto named = std::find_if(forms.begin(), forms.end(), [&](const BookOpenForm& f) { return f.pattern == pattern; });
    if (named != forms.end())
        return *named;
    return *std::find_if(forms.begin(), forms.end(), [](const BookOpenForm& f) { return f.otherPatterns; });
}

const BookSaveForm* SaveFormOfType(const QString& type)
{
    const std::vector<BookSaveForm>& forms = BookSaveForms();
    const auto found = std::find_if(forms.begin(), forms.end(), [&](const BookSaveForm& f) { return f.type == type; });
    return found == forms.end() ? nullptr : &*found;
}

QStringList OpenFormPatterns()
{
    QStringList patterns;
    for (const BookOpenForm& form : BookOpenForms())
        patterns << form.pattern;
    return patterns;
}

QStringList SaveFormTypes()
{
    QStringList types;
    for (const BookSaveForm& form : BookSaveForms())
        types << form.type;
    return types;
}
