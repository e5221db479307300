#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

// Acts on the modal windows that a user action opens, from inside their own event loops,
// in the order they are expected. A window is known by its object name, or by its class
// when it has none (Qt's own message boxes). A modal window that nobody expected, or
// that its action left open, is closed and reported, so that a test fails instead of
// hanging.
class ModalDriver {
public:
    using Action = std::function<void(QWidget &)>;

    ModalDriver()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { actOnActiveModal(); });
        m_poll.start(10);
    }

    void expect(const QString &name, Action action) { m_expected.append({name, std::move(action)}); }

    // Stops watching, so that a later action's windows are left to another driver. Empty
    // when every expected modal window came, in order, and no other did.
    QStringList finish()
    {
        m_poll.stop();
        QStringList result = m_problems;
        for (const Expected &expected : m_expected)
            result.append(QStringLiteral("%1 never shown").arg(expected.name));
        return result;
    }

private:
    struct Expected {
        QString name;
        Action action;
    };

    static QString nameOf(const QWidget &modal)
    {
        const QString objectName = modal.objectName();
        return objectName.isEmpty() ? QString::fromLatin1(modal.metaObject()->className()) : objectName;
    }

    // Qt never runs a timer's slot inside itself, so the action runs outside this slot:
    // then the poll still sees a window that the action opens in turn.
    void actOnActiveModal()
    {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || isBeingHandled(modal))
            return;
        if (m_expected.isEmpty() || nameOf(*modal) != m_expected.constFirst().name) {
            m_problems.append(QStringLiteral("unexpected modal %1").arg(nameOf(*modal)));
            close(*modal);
            return;
        }
        m_handling.append(modal);
        QMetaObject::invokeMethod(
            &m_poll, [this, modal, expected = m_expected.takeFirst()] { act(modal, expected); },
            Qt::QueuedConnection);
    }

    void act(QPointer<QWidget> modal, const Expected &expected)
    {
        if (modal)
            expected.action(*modal);
        m_handling.removeAll(modal);
        if (modal && modal->isVisible()) {
            m_problems.append(QStringLiteral("%1 left open").arg(expected.name));
            close(*modal);
        }
    }

    bool isBeingHandled(const QWidget *modal) const
    {
        return std::any_of(m_handling.cbegin(), m_handling.cend(),
                           [modal](const QPointer<QWidget> &handled) { return handled == modal; });
    }

    static void close(QWidget &modal)
    {
        if (auto *dialog = qobject_cast<QDialog *>(&modal))
            dialog->reject();
        else
            modal.close();
    }

    QTimer m_poll;
    QList<Expected> m_expected;
    QList<QPointer<QWidget>> m_handling;
    QStringList m_problems;
};

// Qt's own file dialog, reached through the child widgets its user sees.
namespace FileDialogParts {

inline QLineEdit &fileNameEdit(QFileDialog &dialog)
{
    return *dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

inline QComboBox &fileTypeCombo(QFileDialog &dialog)
{
    return *dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
}

inline QPushButton &openButton(QFileDialog &dialog)
{
    return *dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open);
}

inline QStringList comboItems(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

// The names listed for the dialog's folder; the folder is read in the background, so
// poll this with QTRY_COMPARE.
inline QStringList listedNames(QFileDialog &dialog)
{
    const QAbstractItemView *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    const QModelIndex folder = view->rootIndex();
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(folder); ++row)
        names.append(view->model()->index(row, 0, folder).data().toString());
    names.sort();
    return names;
}

// Opens the file's folder, names the file and presses Open.
inline void chooseFile(QFileDialog &dialog, const QString &path)
{
    const QFileInfo file(path);
    dialog.setDirectory(file.absolutePath());
    fileNameEdit(dialog).setText(file.fileName());
    QTest::mouseClick(&openButton(dialog), Qt::LeftButton);
}

inline void pressCancel(QFileDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

} // namespace FileDialogParts
