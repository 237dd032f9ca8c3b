#include "views/LedgerViewParts.h"

#include "controls/CalanderForm.h"
#include "core/Tmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

void LedgerSelectorControls::createSelectors(QWidget* client, LedgerSelectorHost& host,
                                             const LedgerSelectorPolicy& policy)
{
    Selectors = new LedgerSelectorBar(client, host, policy);
    LedgerSelectorWidgets::operator=(*Selectors);

    const std::int16_t charset = TheBook().Settings.AppFontCharset;
    for (CalanderForm* date : DateSearch) {
        date->setFontName(LedgerFontName());
        date->setFontCharset(charset);
    }
    ToLable->setFont(LedgerFont(9, true));
    FolioChoiceTx->setFont(LedgerFont(9, true));
}

QWidget* CreateLedgerClient(QMainWindow* window)
{
    auto* client = new QWidget(window);
    client->setMouseTracking(true);
    client->installEventFilter(window);
    window->setCentralWidget(client);
    return client;
}

QString LedgerFontName()
{
    const QString name = TheBook().Settings.AppFontName.text();
    return name.isEmpty() ? QStringLiteral("Arial") : name;
}

QFont LedgerFont(double points, bool bold, bool italic)
{
    QFont font(LedgerFontName());
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
