#include "diagnostics/LineDiff.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

using Word = std::uint64_t;
constexpr qsizetype wordBits = 64;

// Lengths of the longest common subsequences of every pair of suffixes of `a` and `b`, without
// a table of numbers for all of them, which for two files of 20,000 lines would take gigabytes.
//
// Lines equal at the start of both are matched by the walk one to one and never asked about.
// Lines equal at the end of both form a common tail; outside the part in between, the length
// follows from the tail alone. The part in between is held as one bit per pair: going along
// the second file the length drops by at most one per line, so a row of lengths is the set of
// places where it drops. The rows are computed a machine word at a time (the bit-parallel
// method of Allison and Dix, with Hyyro's update), both files read from their ends.
class SuffixCommonLengths {
public:
    SuffixCommonLengths(const QStringList& a, const QStringList& b, qsizetype head) : head(head) {
        qsizetype tail = 0;
        while (tail < a.size() - head && tail < b.size() - head &&
               a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
            ++tail;
        this->tail = tail;
        endA = a.size() - tail;
        endB = b.size() - tail;
        rows = endA - head;
        columns = endB - head;
        words = (columns + wordBits - 1) / wordBits;
        fillRows(a, b);
    }

    // The length for a[i..] against b[j..], for head <= i <= a.size(), head <= j <= b.size().
    qsizetype at(qsizetype i, qsizetype j) const {
        if (i > endA || j > endB) // one side is inside the common tail, which ends the other too
            return tail -
                   std::max(std::max<qsizetype>(0, i - endA), std::max<qsizetype>(0, j - endB));
        return dropsBefore(rows - (i - head), columns - (j - head)) + tail;
    }

private:
    // Row r holds the first r lines of the part in between of `a`, read from its end, against
    // that part of `b`, also read from its end; bit c is clear where the length grows by one
    // on taking line c of b.
    void fillRows(const QStringList& a, const QStringList& b) {
        // Where each distinct line of b's part stands, counted from its end.
        QHash<QString, std::vector<qsizetype>> places;
        for (qsizetype c = 0; c < columns; ++c)
            places[b[endB - 1 - c]].push_back(c);

        bits.assign(std::size_t((rows + 1) * words), ~Word(0));
        std::vector<Word> matches(std::size_t(words), 0);
        for (qsizetype r = 0; r < rows; ++r) {
            const auto found = places.constFind(a[endA - 1 - r]);
            if (found != places.cend()) {
                for (const qsizetype c : *found)
                    matches[std::size_t(c / wordBits)] |= Word(1) << (c % wordBits);
            }
            const Word* previous = bits.data() + r * words;
            Word* next = bits.data() + (r + 1) * words;
            Word carry = 0;
            for (qsizetype w = 0; w < words; ++w) {
                const Word v = previous[w];
                const Word u = v & matches[std::size_t(w)];
                const Word sum = v + u;
                const Word total = sum + carry;
                carry = Word(sum < v) | Word(total < sum);
                next[w] = total | (v & ~matches[std::size_t(w)]);
            }
            if (found != places.cend()) {
                for (const qsizetype c : *found)
                    matches[std::size_t(c / wordBits)] = 0;
            }
        }
    }

    // The common length of the first `r` lines of a's part against the first `c` of b's part,
    // both read from their ends.
    qsizetype dropsBefore(qsizetype r, qsizetype c) const {
        const Word* row = bits.data() + r * words;
        qsizetype count = 0;
        for (qsizetype w = 0; w < c / wordBits; ++w)
            count += std::popcount(~row[w]);
        if (const qsizetype rest = c % wordBits)
            count += std::popcount(~row[c / wordBits] & ((Word(1) << rest) - 1));
        return count;
    }

    qsizetype head;
    qsizetype tail = 0;
    qsizetype endA = 0;
    qsizetype endB = 0;
    qsizetype rows = 0;
    qsizetype columns = 0;
    qsizetype words = 0;
    std::vector<Word> bits;
};

} // namespace

QStringList lineDifference(const QStringList& source, const QStringList& saved) {
    const qsizetype n = source.size();
    const qsizetype m = saved.size();
    qsizetype head = 0;
    while (head < n && head < m && source[head] == saved[head])
        ++head;
    const SuffixCommonLengths lengths(source, saved, head);

    QStringList lines;
    qsizetype i = head;
    qsizetype j = head;
    while (i < n && j < m) {
        if (source[i] == saved[j]) {
            ++i;
            ++j;
        } else if (lengths.at(i + 1, j) < lengths.at(i, j + 1)) {
            lines << QStringLiteral("  +") + saved[j++];
        } else {
            lines << QStringLiteral("  -") + source[i++];
        }
    }
    for (; i < n; ++i)
        lines << QStringLiteral("  -") + source[i];
    for (; j < m; ++j)
        lines << QStringLiteral("  +") + saved[j];
    return lines;
}
