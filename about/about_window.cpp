#include "about_window.h"

#include "library/twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

QLabel *createGreeting(QWidget *parent)
{
    auto *greeting = new QLabel(AboutWindow::tr("Yeah!"), parent);
    greeting->setObjectName(QStringLiteral("lbl"));
    greeting->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Tahoma"), 24, QFont::Normal);
    greeting->setFont(font);
    greeting->setGeometry(twipsRect(120, 120, 4335, 615));
    return greeting;
}

QPlainTextEdit *createCredits(QWidget *parent)
{
    auto *credits = new QPlainTextEdit(AboutWindow::creditsText(), parent);
    credits->setObjectName(QStringLiteral("Text1"));
    credits->setReadOnly(true);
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
    setTabOrder(m_greeting, m_credits);
}

const QString &AboutWindow::creditsText()
{
    static const QString text = tr("To reach me, leave a note where script writers of the game meet.\n"
                                   " \n"
                                   " \n"
                                   "Thanks to the makers of the game for a world worth scripting.\n"
                                   "This viewer is an unofficial tool made by a player for players.\n"
                                   "No harm is meant and no rights are claimed.\n"
                                   "  \n"
                                   "Hope it helps your scripts, and more tools will follow!\n");
    return text;
}

void AboutWindow::showEvent(QShowEvent *event)
{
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
