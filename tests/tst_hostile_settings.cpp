/*
 * Checks that the board always starts on a whole card back and shows no message, whatever the
 * settings file holds: empty, junk, oversized values, a directory in its place, or a file it
 * cannot read. It also checks that a save that fails leaves the old file in place. Most cases
 * point testing::ConfigHome at a temporary config folder, write the file, build an ocxZorvane,
 * click its change button, then inspect the back index and the file. FileSizeLimit makes saves
 * fail during one click, and runAsNobody reruns the unreadable-file case without root.
 */
#include "board/ocxZorvane.h"
#include "settings/eNew.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Loads as back 2; one click of the change button moves it to 3, so the stored value matches the
// back index.
const QByteArray kSavedTwo("[General]\nCard_Back=2\n");
const QByteArray kSavedThree("[General]\nCard_Back=3\n"); // what "&New Back" writes after it

// Accepts only the integers 0 to 7; a NaN fails every comparison and is rejected too.
bool isWholeBack(float back) {
    return back >= 0 && back <= 7 && back == static_cast<int>(back);
}

// Makes every write past a few bytes fail while it lives, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Saves the old limit before changing it so the destructor can put it back once the scope
        // ends.
        getrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of killing us
        rlimit limit = previous_;
        // Only the soft limit changes; the hard limit is copied unchanged from the saved one.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

// Runs one case of this program again as the unprivileged user "nobody", for what root would
// not see. A copy of the program is run: the build folder may lie where nobody cannot reach.
QString runAsNobody(const char* testCase) {
    // The folder and the copy are removed when this returns, which is after the child has
    // finished.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("tst_hostile_settings"));
    QFile::copy(QCoreApplication::applicationFilePath(), copy);
    const auto readAndRun = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // Other users may enter the folder and run the copy but not write to it.
    QFile::setPermissions(folder.path(), readAndRun);
    QFile::setPermissions(copy, readAndRun);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // setpriv switches to uid and gid 65534 with no extra groups; the case name as the only
    // argument makes QTest run just that slot.
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups"), copy, QString::fromLatin1(testCase)});
    // Waits at most 60 seconds; a timeout is reported as a failure text.
    if (!child.waitForFinished(60000))
        return QStringLiteral("setpriv did not run the case: ") + child.errorString();
    const QString output = QString::fromLocal8Bit(child.readAll());
    const QString passed = QStringLiteral("PASS   : HostileSettingsTest::%1()").arg(testCase);
    // Returns an empty string on success; the PASS line is also required, so a child that exits
    // cleanly without running the case still fails.
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                   output.contains(passed)
               ? QString()
               : output;
}

QByteArray randomBytes(int count, quint32 seed) {
    // A fixed seed makes each row's bytes the same on every run.
    QRandomGenerator generator(seed);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

} // namespace

class HostileSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithAValidBackAndNoMessage_data();
    void startsWithAValidBackAndNoMessage();
    void valuesOfEveryLength();
    void settingsFileIsADirectory();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void unreadableFile();
};

// start is the back the game must start with, or -1 where any whole back will do.
void HostileSettingsTest::startsWithAValidBackAndNoMessage_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("start");
    QTest::newRow("empty file") << QByteArray() << 0;
    QTest::newRow("no value") << QByteArray("[General]\nOther=1\n") << 0;
    QTest::newRow("empty value") << QByteArray("[General]\nCard_Back=\n") << 0;
    QTest::newRow("out of range") << QByteArray("[General]\nCard_Back=9\n") << 0;
    QTest::newRow("a list") << QByteArray("[General]\nCard_Back=1, 2\n") << 0;
    // The length is passed so the embedded NUL bytes stay in the array instead of ending the
    // literal.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x01[[[=\n\x80\x81", 9) << 0;
    QTest::newRow("binary junk in the section")
        << QByteArray("\0\0\0\xff\xfe[General\x00Card_Back=\x01", 24) << -1;
    QTest::newRow("random bytes") << randomBytes(4096, 7) << -1;
    QTest::newRow("random bytes after a good value") << kSavedTwo + randomBytes(4096, 11) << -1;
    // About a million sevens form a number far outside 0 to 7.
    QTest::newRow("1 MB value") << "[General]\nCard_Back=" + QByteArray(1 << 20, '7') + "\n" << -1;
    QTest::newRow("serialised variant")
        << QByteArray("[General]\nCard_Back=@Variant(\\0\\0)\n") << -1;
    QTest::newRow("section only") << QByteArray("[General") << -1;
}

void HostileSettingsTest::startsWithAValidBackAndNoMessage() {
    QFETCH(QByteArray, content);
    QFETCH(int, start);
    testing::ConfigHome config;
    testing::MessageBoxRecorder messages;
    config.writeSettingsFile(content);

    ocxZorvane board;
    QVERIFY(isWholeBack(board.state.sgBackIndex));
    if (start >= 0)
        QCOMPARE(board.state.sgBackIndex, static_cast<float>(start));
    // The first click from back 0 gives back 1, which is why the stored value is start + 1.
    board.cmdChange->click();
    const float chosen = board.state.sgBackIndex;
    QVERIFY(messages.calls.empty());
    if (start >= 0)
        QCOMPARE(eNew::GetRegValue(QStringLiteral("Software\\Zorvane\\PokerSetting"),
                                   QStringLiteral("Card_Back")),
                 QString::number(start + 1));
    // The next start finds the new back, whatever else the file held.
    ocxZorvane nextStart;
    QCOMPARE(nextStart.state.sgBackIndex, chosen);
}

void HostileSettingsTest::valuesOfEveryLength() {
    testing::ConfigHome config;
    // Tries 0 to 301 bytes, each as a run of fives and as random bytes seeded by the length; only
    // the one-byte "5" has a known result, back 5.
    for (int length = 0; length <= 300; ++length) {
        for (const QByteArray& value : {QByteArray(length, '5'), randomBytes(length, length)}) {
            config.writeSettingsFile("[General]\nCard_Back=" + value + "\n");
            ocxZorvane board;
            QVERIFY2(isWholeBack(board.state.sgBackIndex), qPrintable(QString::number(length)));
            if (value == "5")
                QCOMPARE(board.state.sgBackIndex, 5.0f);
        }
    }
}

void HostileSettingsTest::settingsFileIsADirectory() {
    testing::ConfigHome config;
    // Creates a directory at the settings file's own path, so both reading and writing it fail.
    QVERIFY(QDir().mkpath(config.settingsFile()));
    testing::MessageBoxRecorder messages;
    ocxZorvane board;
    QCOMPARE(board.state.sgBackIndex, 0.0f);
    board.cmdChange->click();
    // The click still moves the back in memory even though nothing can be saved.
    QCOMPARE(board.state.sgBackIndex, 1.0f);
    // The save must not replace the directory with a file.
    QVERIFY(QFileInfo(config.settingsFile()).isDir());
    QVERIFY(messages.calls.empty());
}

void HostileSettingsTest::failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<int>("bytesWritable");
    QTest::newRow("none") << 0;
    // Eight bytes is less than the whole new text, so only a partial write could succeed.
    QTest::newRow("a few") << 8;
    // The new text less its last byte: a truncated file would still look almost right.
    QTest::newRow("all but one") << static_cast<int>(kSavedThree.size()) - 1;
}

void HostileSettingsTest::failedWriteKeepsTheOldFile() {
    QFETCH(int, bytesWritable);
    testing::ConfigHome config;
    config.writeSettingsFile(kSavedTwo);
    ocxZorvane board;
    {
        // The limit is lifted when this block ends, before the file is read back.
        FileSizeLimit limit(static_cast<rlim_t>(bytesWritable));
        board.cmdChange->click();
    }
    QCOMPARE(board.state.sgBackIndex, 3.0f); // used for the rest of the run
    QCOMPARE(config.readSettingsFile(), kSavedTwo);
    // No temporary or partial file may be left beside the settings file.
    QCOMPARE(QDir(config.path() + "/Zorvane").entryList(QDir::Files),
             QStringList{"PokerSetting.conf"});

    // With the limit lifted, the next save succeeds and records back 4.
    board.cmdChange->click();
    QCOMPARE(config.readSettingsFile(), QByteArray("[General]\nCard_Back=4\n"));
}

void HostileSettingsTest::unreadableFile() {
    if (geteuid() == 0) { // root reads every file
        const QString failure = runAsNobody("unreadableFile");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    testing::ConfigHome config;
    config.writeSettingsFile(kSavedTwo);
    // Removing every permission makes the file unreadable, so the board must fall back to back 0.
    QFile::setPermissions(config.settingsFile(), QFileDevice::Permissions());
    ocxZorvane board;
    QCOMPARE(board.state.sgBackIndex, 0.0f);
    board.cmdChange->click();
    QCOMPARE(board.state.sgBackIndex, 1.0f);
}

// The generated main accepts a slot name as an argument, which runAsNobody uses to run one case.
QTEST_MAIN(HostileSettingsTest)
#include "tst_hostile_settings.moc"
