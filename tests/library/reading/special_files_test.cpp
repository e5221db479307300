// SPDX-License-Identifier: MIT
// Files that are no ordinary file, as Linux has them: a named pipe, an endless device,
// an endless file that says it is empty, and a pipe swapped in under a library's name.

#include "library/function_library.h"
#include "library/writer/library_bytes.h"
#include "tests/support/allocation_watch.h"
#include "tests/support/table_texts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <thread>

#include <sys/stat.h>

namespace {

FunctionRecord named(const QString &name)
{
    return {{}, {}, name, {}, {}, {}};
}

} // namespace

class SpecialFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void loadSpecialFile_failsWithMessage_data();
    void loadSpecialFile_failsWithMessage();
    void loadFileSwappedForPipe_neverWaits();

private:
    QTemporaryDir m_dir;
    FunctionLibrary m_library;
};

void SpecialFilesTest::init()
{
    QVERIFY(m_dir.isValid());
    m_library = FunctionLibrary();
}

void SpecialFilesTest::loadSpecialFile_failsWithMessage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("problem");
    // Opening it would wait for a writer that never comes.
    QTest::newRow("named pipe") << QStringLiteral("pipe.vfv") << QStringLiteral("not an ordinary file");
    // Reading either would never end; the second says it is an ordinary file of size 0.
    QTest::newRow("endless device") << QStringLiteral("/dev/zero") << QStringLiteral("not an ordinary file");
    QTest::newRow("endless file of size 0")
        << QStringLiteral("/proc/self/pagemap") << QStringLiteral("0 bytes long, too short");
}

void SpecialFilesTest::loadSpecialFile_failsWithMessage()
{
    QFETCH(QString, fileName);
    QFETCH(QString, problem);
    const QByteArray pipe = QFile::encodeName(m_dir.filePath(QStringLiteral("pipe.vfv")));
    QVERIFY(mkfifo(pipe.constData(), 0600) == 0 || errno == EEXIST);
    const QString oldFile = m_dir.filePath(QStringLiteral("old.vfv"));
    QVERIFY(writeBytesToFile(oldFile, LibraryBytes().add(named(QStringLiteral("Old"))).bytes()));
    QVERIFY(m_library.LoadLibraryFile(oldFile).loaded());

    const QString path = QDir(m_dir.path()).filePath(fileName);
    const AllocationWatch allocations;
    const LoadResult result = m_library.LoadLibraryFile(path);
    QVERIFY(!result.loaded());
    QVERIFY2(allocations.largestBytes() < 64 * 1024, qPrintable(QString::number(allocations.largestBytes())));
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
    QVERIFY2(result.error.contains(problem), qPrintable(result.error));
    QCOMPARE(allTexts(m_library.table()->names()), QStringList{QStringLiteral("Old")});
}

// Another program renames a named pipe and a library in turn over the name being loaded.
// Whichever the load meets, it returns at once: it opens first and checks what it opened.
void SpecialFilesTest::loadFileSwappedForPipe_neverWaits()
{
    const QString target = m_dir.filePath(QStringLiteral("swapped.vfv"));
    const QByteArray library = LibraryBytes().add(named(QStringLiteral("Abs"))).bytes();
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray pipeName = QFile::encodeName(m_dir.filePath(QStringLiteral("next-pipe")));
    const QByteArray fileName = QFile::encodeName(m_dir.filePath(QStringLiteral("next-file")));
    // The name is there from the start; each rename replaces it at once.
    QVERIFY(writeBytesToFile(target, library));
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        QElapsedTimer running;
        running.start();
        while (!stop && running.elapsed() < 10'000) {
            if (mkfifo(pipeName.constData(), 0600) == 0)
                std::rename(pipeName.constData(), targetName.constData());
            if (writeBytesToFile(QFile::decodeName(fileName), library))
                std::rename(fileName.constData(), targetName.constData());
        }
    });
    int loaded = 0;
    int refused = 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const LoadResult result = m_library.LoadLibraryFile(target);
        if (result.loaded())
            ++loaded;
        else if (result.error.contains(QLatin1String("not an ordinary file")))
            ++refused;
        else if (!result.error.contains(QLatin1String("cannot be opened")))
            QFAIL(qPrintable(result.error));
    }
    stop = true;
    swapper.join();
    qInfo("%d loads, %d pipes refused", loaded, refused);
    QVERIFY(loaded + refused > 0);
}

QTEST_APPLESS_MAIN(SpecialFilesTest)
#include "special_files_test.moc"
