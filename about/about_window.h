#pragma once

#include <QWidget>

// frmAbout: the credits window.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    static const QString &creditsText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void centerOnScreen();
};
