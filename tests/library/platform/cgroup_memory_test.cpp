// SPDX-License-Identifier: MIT
#include "library/platform/cgroup_memory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The cgroup limits over a made-up hierarchy: each row gives the groups from the top down
// as "limit/used", "max" for none, "-" for a group without the files.
class CgroupMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void memoryLeft_isLeastLeftOverEveryGroup_data();
    void memoryLeft_isLeastLeftOverEveryGroup();
};

using Left = std::optional<qint64>;
// Test data columns store their values by meta type. An empty Left stands for "no limit", which is
// not the same as Left(0).
Q_DECLARE_METATYPE(Left)

void CgroupMemoryTest::memoryLeft_isLeastLeftOverEveryGroup_data()
{
    QTest::addColumn<QByteArray>("procSelfCgroup");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<Left>("left");

    const QByteArray scope = "0::/user.slice/app.scope\n";
    QTest::newRow("own group's limit") << scope << QStringList{"max/10", "500/100"} << Left(400);
    // The parent leaves 300 - 250 = 50 and the group itself 500 - 100 = 400; the smaller one
    // counts.
    QTest::newRow("a parent's tighter limit") << scope << QStringList{"300/250", "500/100"} << Left(50);
    QTest::newRow("no limit anywhere") << scope << QStringList{"max/10", "max/100"} << Left();
    QTest::newRow("group without the files") << scope << QStringList{"-", "500/100"} << Left(400);
    // 100 - 120 would be -20; the expected answer stops at 0.
    QTest::newRow("more used than the limit") << scope << QStringList{"max/0", "100/120"} << Left(0);
    // Without a line starting "0::" the limits lying in the folders must not be used.
    QTest::newRow("version 1 only") << QByteArray("4:memory:/user.slice/app.scope\n")
                                    << QStringList{"300/250", "500/100"} << Left();
    QTest::newRow("beside version 1 lines") << QByteArray("4:memory:/x\n0::/user.slice/app.scope\n")
                                            << QStringList{"300/250", "500/100"} << Left(50);
}

void CgroupMemoryTest::memoryLeft_isLeastLeftOverEveryGroup()
{
    QFETCH(QByteArray, procSelfCgroup);
    QFETCH(QStringList, groups);
    QFETCH(Left, left);
    QTemporaryDir root;
    QString folder = root.path();
    // These names repeat the path in the rows, parent first, and each takes one entry of groups,
    // so a row needs exactly two.
    for (const QString &name : {QStringLiteral("user.slice"), QStringLiteral("app.scope")}) {
        folder += u'/' + name;
        QVERIFY(QDir().mkpath(folder));
        const QString group = groups.takeFirst();
        // The folder has been made by now, since the next group lies inside it; only its files are
        // left out.
        if (group == u'-')
            continue;
        const QStringList limitAndUsed = group.split(u'/');
        for (const auto &[file, value] :
             {std::pair{"/memory.max", limitAndUsed[0]}, {"/memory.current", limitAndUsed[1]}}) {
            // Closed at the end of each turn, so the content is on disk before cgroupMemoryLeft
            // reads it.
            QFile out(folder + QLatin1String(file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(value.toLatin1() + '\n');
        }
    }

    QCOMPARE(cgroupMemoryLeft(procSelfCgroup, root.path()), left);
}

QTEST_GUILESS_MAIN(CgroupMemoryTest)
#include "cgroup_memory_test.moc"
