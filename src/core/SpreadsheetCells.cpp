#include "core/SpreadsheetCells.h"

#include <optional>

namespace {

// A character a web page collapses or a spreadsheet may trim from the start
// of a cell before it looks for a formula: white space of every kind (blanks,
// TABs, line and paragraph breaks, line feeds, form feeds, vertical tabs,
// no-break and other wide spaces) and the other control characters.
bool SheetBlank(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
        return true;
    default:
        return false;
    }
}

// The character a character reference ("nbsp", "#160", "#xA0", without its
// & and ;) stands for; a name other than nbsp stands for no blank.
char32_t SheetReferenced(QStringView reference)
{
    if (reference == u"nbsp")
        return 0xA0;
    if (!reference.startsWith(QLatin1Char('#')))
        return '&';
    bool number = false;
    const bool hex = reference.size() > 1 && (reference.at(1) == QLatin1Char('x') || reference.at(1) == QLatin1Char('X'));
    const uint code = reference.mid(hex ? 2 : 1).toUInt(&number, hex ? 16 : 10);
    return number && code <= 0x10FFFF ? char32_t(code) : char32_t('&');
}

// The characters a reader sees, one by one: in markup the tags (<b>,
// <center>, ...) are passed over and a character reference reads as its
// character; a surrogate pair reads as one character.
class SheetCharacters {
public:
    SheetCharacters(QStringView text, bool markup) : m_text(text), m_markup(markup) {}

    std::optional<char32_t> next()
    {
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at);
            if (m_markup && c == QLatin1Char('<')) {
                const qsizetype end = m_text.indexOf(QLatin1Char('>'), m_at);
                if (end < 0)
                    return std::nullopt;
                m_at = end + 1;
                continue;
            }
            if (m_markup && c == QLatin1Char('&')) {
                const qsizetype end = m_text.indexOf(QLatin1Char(';'), m_at);
                const char32_t referenced = end < 0 ? char32_t('&') : SheetReferenced(m_text.mid(m_at + 1, end - m_at - 1));
                m_at = referenced == '&' ? m_at + 1 : end + 1;
                return referenced;
            }
            ++m_at;
            if (c.isHighSurrogate() && m_at < m_text.size() && m_text.at(m_at).isLowSurrogate())
                return QChar::surrogateToUcs4(c, m_text.at(m_at++));
            return c.unicode();
        }
        return std::nullopt;
    }

private:
    QStringView m_text;
    bool m_markup;
    qsizetype m_at = 0;
};

// Whether a spreadsheet would take the text for a formula or a command: the
// first character it shows past the blanks is = + - or @, or a TAB or a
// carriage return stands before it.
bool SheetFormulaStart(SheetCharacters characters)
{
    while (const std::optional<char32_t> c = characters.next()) {
        switch (*c) {
        case '\t':
        case '\r':
        case '=':
        case '+':
        case '-':
        case '@':
            return true;
        default:
            if (!SheetBlank(*c))
                return false;
        }
    }
    return false;
}

// The characters a written amount holds besides its digits: its marks and
// the white space a spreadsheet passes over.
bool SheetAmountMark(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case 0xA0:   // no-break space
    case 0x202F: // narrow no-break space
    case 0x2009: // thin space
    case ',':
    case '.':
    case '\'':
    case '(':
    case ')':
    case '+':
    case '-':
        return true;
    default:
        return SheetBlank(c.unicode());
    }
}

// The significant digits of a text that reads as a number, 0 for text that
// does not. With `markup`, tags are passed over and an entity counts as a blank.
qsizetype SheetNumberDigits(QStringView text, bool markup)
{
    qsizetype index = 0, first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (markup && (c == QLatin1Char('<') || c == QLatin1Char('&'))) {
            const qsizetype end = text.indexOf(c == QLatin1Char('<') ? QLatin1Char('>') : QLatin1Char(';'), i);
            if (end < 0)
                return 0;
            i = end;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (c != QLatin1Char('0')) {
                if (first < 0)
                    first = index;
                last = index;
            }
            ++index;
        } else if (!SheetAmountMark(c)) {
            return 0;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

constexpr qsizetype SheetNumberDigitsKept = 15;

// Whether the cell or line of markup would not stay as typed.
bool SheetAltersMarkup(QStringView content)
{
    return SheetFormulaStart(SheetCharacters(content, true)) || SheetNumberDigits(content, true) > SheetNumberDigitsKept;
}

} // namespace

bool ReadAsFormula(QStringView text)
{
    return SheetFormulaStart(SheetCharacters(text, false));
}

bool ReadAsInexactNumber(QStringView text)
{
    return SheetNumberDigits(text, false) > SheetNumberDigitsKept;
}

namespace {

bool NeedsTextMark(QStringView text)
{
    if (ReadAsFormula(text) || ReadAsInexactNumber(text))
        return true;
    return text.startsWith(QLatin1Char('\'')) && NeedsTextMark(text.mid(1));
}

} // namespace

QString MarkedAsText(const QString& text)
{
    return NeedsTextMark(text) ? QLatin1Char('\'') + text : text;
}

QString TextOfMarkedCell(const QString& text)
{
    return text.startsWith(QLatin1Char('\'')) && NeedsTextMark(QStringView(text).mid(1)) ? text.mid(1) : text;
}

void AppendHtmlCell(QString& page, QStringView attributes, QStringView content)
{
    page += QStringView(u"<td");
    if (SheetAltersMarkup(content)) {
        static const QString mark = QStringLiteral("mso-number-format:\\@;");
        const qsizetype style = attributes.indexOf(QStringView(u"style=\""), 0, Qt::CaseInsensitive);
        if (style >= 0) {
            page += attributes.left(style + 7);
            page += mark;
            page += attributes.mid(style + 7);
        } else {
            page += attributes;
            page += QStringView(u" style=\"");
            page += mark;
            page += QLatin1Char('"');
        }
        page += QStringView(u" sdnum=\"1033;0;@\"");
    } else {
        page += attributes;
    }
    page += QLatin1Char('>');
    page += content;
    page += QStringView(u"</td>");
}

QString HtmlCell(QStringView attributes, QStringView content)
{
    QString cell;
    AppendHtmlCell(cell, attributes, content);
    return cell;
}

QString HtmlTextLine(QStringView content, QStringView align, QStringView lineEnd)
{
    if (!SheetAltersMarkup(content)) {
        QString line = content.toString();
        line += lineEnd;
        return line;
    }
    // The table takes the font of the text around it (a page without a
    // document type would reset it) and ends the line itself.
    QString line = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                                  "style=\"border:none; font:inherit\"><tr>");
    QString attributes = QStringLiteral(" align=\"");
    attributes += align;
    attributes += QLatin1Char('"');
    AppendHtmlCell(line, attributes, content);
    return line + QStringLiteral("</tr></table>");
}
