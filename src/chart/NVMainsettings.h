#pragma once
// The book settings window ("Account File Setting..."): business name and
// address, the file and administrator passwords, entry numbering, the date
// style, the decimal places of the five report families and the book's
// font and script. Each control writes its setting into the open book the
// moment the user changes it and marks the book changed; OK only closes.
// One window exists at a time, modeless, owned by the main window. Its code
// is split by concern: the window and its load (NVMainsettings.cpp), the
// handlers of the controls (NVMainsettingsEvents.cpp) and the font and
// script (NVMainsettingsFont.cpp).

#include <QMainWindow>

#include <array>
#include <functional>
#include <cstdint>

class BookSession;
struct AccountFileSettings;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class NVMainsettings : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int DecimalFamilies = 5; // journals, T-accounts, trial balance, income, balance sheet
    static constexpr int DecimalChoices = 4;  // 0..3 places
    using DecimalArray = std::array<QRadioButton*, DecimalChoices>;

    explicit NVMainsettings(BookSession& session);
    ~NVMainsettings() override;

    // File Configurations: shows the one window (created on first use on
    // `session`'s book) owned by `owner` and brings it to the front.
    static NVMainsettings* Open(BookSession& session, QWidget* owner);
    // The open window; nullptr when there is none.
    static NVMainsettings* Find();

    // --- Public procedures ----------------------------------------------------
    // Takes the script chosen in Combo1 into the book (also its Click event).
    void Combo1_Click();
    // Takes the font in Combo2 into the book, lists its scripts and applies
    // the font at once (also Combo2's Change and Click events).
    void Combo2_Change();
    // Shows in Combo1 the name of the book's script; leaves the text for a
    // number that is no script.
    void FT();

    void Form_Load();

    // --- Handlers (NVMainsettingsEvents.cpp) ----------------------------------
    void Bname_Change();
    void BusAddress_Change();
    void EnterPassWord_Change();
    void AdminPass_Change();
    void Aincress_Click();
    void DateStyle_Click();
    // Family 0..4 (DecimalPlacing .. DecimalPlacing5), choice 0..3.
    void DecimalPlacing_Click(int family, int Index);
    void OKu_Click();
    void HelpContents_Click();

    // --- Controls ------------------------------------------------------------
    QGroupBox* CnameBusiness = nullptr;
    QLineEdit* Bname = nullptr;
    QGroupBox* Frame7 = nullptr;
    QPlainTextEdit* BusAddress = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLineEdit* EnterPassWord = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* AdminPass = nullptr;
    QCheckBox* Aincress = nullptr;
    QGroupBox* Frame3 = nullptr;
    QComboBox* DateStyle = nullptr;
    QGroupBox* Dec = nullptr;
    std::array<QGroupBox*, DecimalFamilies> Frame5{};
    DecimalArray DecimalPlacing{};
    DecimalArray DecimalPlacing2{};
    DecimalArray DecimalPlacing3{};
    DecimalArray DecimalPlacing4{};
    DecimalArray DecimalPlacing5{};
    QGroupBox* Frame2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* OKu = nullptr;
    QMenu* HelpSelect = nullptr;
    QAction* HelpContents = nullptr;

    // The option buttons of a decimal family 0..4.
    DecimalArray& decimalArray(int family);

private:
    void createControls();
    void createDecimalFrames();
    void createMenus();
    void connectControls();
    void connectHelpClicks();
    void filterComboKeys();
    void applyTexts();
    void fillFontList();
    // Lists the scripts of the face in Combo2.
    void listScripts();
    // The font name on the main window's fields and on Bname and BusAddress.
    void applyFontName();
    // Writes a password box into its setting, refusing a character the
    // file cannot hold; false when the box was put back.
    bool takePassword(QLineEdit* box, QString& lastAccepted);
    // The book's decimal places of a family in `settings`, writable when they are.
    template <class Settings>
    static auto& decimals(Settings& settings, int family)
    {
        switch (family) {
        case 0: return settings.JournalDecimals;
        case 1: return settings.TAccountDecimals;
        case 2: return settings.TrialDecimals;
        case 3: return settings.IncomeDecimals;
        default: return settings.BalanceDecimals;
        }
    }
    void checkDecimalChoice(int family, int places);
    // Writes the book's settings as one change; `write` says whether it
    // changed anything, and only then is the book marked changed.
    void writeSettings(const std::function<bool(AccountFileSettings&)>& write);

    BookSession& m_session;
    bool m_filling = false;    // the load is filling the controls: nothing is written
    QString m_filePassword;    // the password boxes' last accepted texts
    QString m_adminPassword;
    std::array<QButtonGroup*, DecimalFamilies> m_decimalGroups{};
};
