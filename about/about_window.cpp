// SPDX-License-Identifier: MIT
#include "about_window.h"

#include "layout/fixed_size_window.h"
#include "layout/twips.h"
#include "whole_text_font.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>

namespace {

// Tahoma, and where it is not installed the sans font the package brings, rather than
// whatever the system would put in its place.
QStringList aboutFamilies()
{
    return {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")};
}

QLabel *createGreeting(QWidget *parent)
{
    auto *greeting = new QLabel(AboutWindow::tr("Yeah!"), parent);
    greeting->setObjectName(QStringLiteral("lbl"));
    greeting->setAlignment(Qt::AlignCenter);
    greeting->setFont(AboutWindow::greetingFont());
    greeting->setGeometry(twipsRect(120, 120, 4335, 615));
    return greeting;
}

QPlainTextEdit *createCredits(QWidget *parent)
{
    auto *credits = new QPlainTextEdit(AboutWindow::creditsText(), parent);
    credits->setObjectName(QStringLiteral("Text1"));
    credits->setReadOnly(true);
    // The font is fitted so that the whole text shows: there is never anything to scroll to.
    credits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    credits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = credits->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    credits->setPalette(palette);
    credits->setGeometry(twipsRect(120, 960, 4455, 2055));
    return credits;
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
    , m_greeting(createGreeting(this))
    , m_credits(createCredits(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("Brought to you by Tamsin Orrell"));
    setFixedSize(fromTwips(4680), fromTwips(3090));
    new FixedSizeWindow(*this);
    setTabOrder(m_greeting, m_credits);
    // A tool window has no Cancel button: Escape closes it, as it closes a dialog.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
}

QFont AboutWindow::greetingFont()
{
    QFont font(QStringLiteral("Tahoma"), 24, QFont::Normal);
    font.setFamilies(aboutFamilies());
    return font;
}

// The largest size the credits may take; the box's size decides how large they show.
QFont AboutWindow::creditsFont()
{
    QFont font;
    font.setFamilies(aboutFamilies());
    font.setPixelSize(12);
    return font;
}

const QString &AboutWindow::creditsText()
{
    static const QString text = tr("Find me where the game's scripters meet.\n"
                                   " \n"
                                   " \n"
                                   "Thanks to the game's makers for the game!\n"
                                   "Unofficial: made by a player, for players.\n"
                                   "No harm meant; no rights claimed.\n"
                                   "  \n"
                                   "Hope it helps! More tools will follow.\n");
    return text;
}

void AboutWindow::showEvent(QShowEvent *event)
{
    // The credits box has its size only now that it is shown.
    fitFontToWholeText(*m_credits, creditsFont());
    // Shown again after the user closed it: as it was first shown, not where it was left.
    showCreditsFromTheTop();
    centerOnScreen();
    QWidget::showEvent(event);
}

void AboutWindow::showCreditsFromTheTop()
{
    m_credits->moveCursor(QTextCursor::Start);
}

void AboutWindow::centerOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
