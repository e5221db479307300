// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// frmAbout: the credits window.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    static const QString &creditsText();
    // "Yeah!" in Tahoma, 24 point, or the named fallback where Tahoma is missing.
    static QFont greetingFont();
    static QFont creditsFont();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void centerOnScreen();
    void showCreditsFromTheTop();

    QLabel *const m_greeting;
    QPlainTextEdit *const m_credits;
};
