#include "platform/vcl/sorted_lists.hpp"

#include "platform/core/runtime_errors.hpp"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <new>
#include <numeric>
#include <vector>

namespace platform {

namespace {

QCollator list_collator() {
    QLocale settings;
    // English adds nothing to the root collation, which C and POSIX settings lack.
    if (settings.language() == QLocale::C) {
        settings = QLocale(QLocale::English);
    }
    QCollator collator(settings);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// One sort key a line, made once: comparing keys is much cheaper than collating the texts at
// every comparison, and orders them the same.
QStringList sorted(QStringList lines) {
    const QCollator collator = list_collator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(lines.size());
    for (const QString& line : std::as_const(lines)) {
        keys.push_back(collator.sortKey(line));
    }
    std::vector<qsizetype> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    QStringList result;
    result.reserve(lines.size());
    for (const qsizetype index : order) {
        result.append(std::move(lines[index]));
    }
    return result;
}

template <typename Insert> void insert_lines(Insert insert) {
    try {
        insert();
    } catch (const std::bad_alloc&) {
        throw runtime_error("Impossible d'insérer une ligne");
    }
}

} // namespace

void fill_sorted(QComboBox& list, QStringList lines) {
    insert_lines([&] {
        list.clear();
        list.addItems(sorted(std::move(lines)));
        // A combo box selects the first line put into it; the list it stands for does not.
        list.setCurrentIndex(-1);
    });
}

void fill_sorted(QListWidget& list, QStringList lines) {
    insert_lines([&] {
        list.clear();
        list.addItems(sorted(std::move(lines)));
    });
}

void insert_unsorted(QListWidget& list, int row, const QString& line) {
    insert_lines([&] { list.insertItem(row, line); });
}

} // namespace platform
