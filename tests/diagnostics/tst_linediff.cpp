#include "diagnostics/LineDiff.h"

#include <QRandomGenerator>
#include <QtTest>
#include <vector>

namespace {

// The walk over a full table of common-subsequence lengths, cell for every pair of lines: the
// plain form of the difference, kept here to hold the program's smaller table to it.
QStringList differenceByFullTable(const QStringList& a, const QStringList& b) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    std::vector<std::vector<int>> table(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1)));
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            table[i][j] =
                a[i] == b[j] ? table[i + 1][j + 1] + 1 : std::max(table[i + 1][j], table[i][j + 1]);
    }
    QStringList lines;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n && j < m) {
        if (a[i] == b[j]) {
            ++i;
            ++j;
        } else if (table[i + 1][j] < table[i][j + 1]) {
            lines << "  +" + b[j++];
        } else {
            lines << "  -" + a[i++];
        }
    }
    while (i < n)
        lines << "  -" + a[i++];
    while (j < m)
        lines << "  +" + b[j++];
    return lines;
}

// Lines from a small alphabet, so that repeated lines and ties are common.
QStringList randomLines(QRandomGenerator& random, int maximumLength, int alphabet) {
    QStringList lines;
    const int length = int(random.bounded(maximumLength + 1));
    for (int i = 0; i < length; ++i)
        lines << QString(QChar(u'a' + random.bounded(alphabet)));
    return lines;
}

} // namespace

class LineDiffTest : public QObject {
    Q_OBJECT

private slots:
    void knownDifferences_data();
    void knownDifferences();
    void agreesWithTheFullTable_data();
    void agreesWithTheFullTable();
    void largeFilesChangedFarApart();
};

void LineDiffTest::knownDifferences_data() {
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("difference");
    QTest::newRow("identical") << QStringList{"a", "b", ""} << QStringList{"a", "b", ""}
                               << QStringList{};
    QTest::newRow("a line changed")
        << QStringList{"x", "msaa = 1", ""} << QStringList{"x", "# msaa = 1", ""}
        << QStringList{"  -msaa = 1", "  +# msaa = 1"};
    QTest::newRow("new file") << QStringList{""} << QStringList{"[display]", "msaa = 4", ""}
                              << QStringList{"  +[display]", "  +msaa = 4"};
    QTest::newRow("carriage returns stay")
        << QStringList{"a\r", ""} << QStringList{"a", ""} << QStringList{"  -a\r", "  +a"};
    // The tail is matched to the first equal line the walk meets, not to the last one.
    QTest::newRow("tail line repeated in the middle")
        << QStringList{"a", "z"} << QStringList{"b", "z", "q", "z"}
        << QStringList{"  -a", "  +b", "  +q", "  +z"};
}

void LineDiffTest::knownDifferences() {
    QFETCH(QStringList, source);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, difference);
    QCOMPARE(lineDifference(source, saved), difference);
    QCOMPARE(differenceByFullTable(source, saved), difference);
}

void LineDiffTest::agreesWithTheFullTable_data() {
    QTest::addColumn<int>("maximumLength");
    QTest::addColumn<int>("alphabet");
    QTest::newRow("short, two lines") << 8 << 2;
    QTest::newRow("short, three lines") << 12 << 3;
    QTest::newRow("longer, five lines") << 40 << 5;
}

void LineDiffTest::agreesWithTheFullTable() {
    QFETCH(int, maximumLength);
    QFETCH(int, alphabet);
    QRandomGenerator random(20261215);
    for (int pair = 0; pair < 3000; ++pair) {
        QStringList source = randomLines(random, maximumLength, alphabet);
        QStringList saved = randomLines(random, maximumLength, alphabet);
        // Shared beginnings and endings, as a saved file has, in half of the pairs.
        if (pair % 2) {
            const QStringList head = randomLines(random, maximumLength / 2, alphabet);
            const QStringList tail = randomLines(random, maximumLength / 2, alphabet);
            source = head + source + tail;
            saved = head + saved + tail;
        }
        const QStringList expected = differenceByFullTable(source, saved);
        if (lineDifference(source, saved) != expected)
            QFAIL(
                qPrintable(QStringLiteral("differs for %1 against %2")
                               .arg(source.join(QLatin1Char(',')), saved.join(QLatin1Char(',')))));
    }
}

void LineDiffTest::largeFilesChangedFarApart() {
    // A table of a number for every pair of lines would take 1.6 GB here.
    QStringList source;
    for (int i = 0; i < 20000; ++i)
        source << QStringLiteral("key_%1 = %2").arg(i).arg(i % 7);
    QStringList saved = source;
    saved[10] = QStringLiteral("# ") + saved[10];
    saved.insert(19990, QStringLiteral("added = 1"));
    QCOMPARE(lineDifference(source, saved),
             (QStringList{"  -key_10 = 3", "  +# key_10 = 3", "  +added = 1"}));
}

QTEST_APPLESS_MAIN(LineDiffTest)
#include "tst_linediff.moc"
