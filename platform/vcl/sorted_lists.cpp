#include "platform/vcl/sorted_lists.hpp"

#include "platform/core/runtime_errors.hpp"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QStringListModel>
#include <algorithm>
#include <iterator>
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
QStringList sorted_by_keys(const QCollator& collator, QStringList lines) {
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

// The lines come back as the editor wrote them: in its list's order, which is sorted but for
// the lines added at its top. A comparison a line finds the sorted run that ends them; only
// the lines before it need sort keys, and are then merged into it.
QStringList sorted(QStringList lines) {
    const QCollator collator = list_collator();
    const auto before = [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    };
    if (lines.isEmpty()) {
        return lines;
    }
    auto run = lines.cend() - 1;
    while (run != lines.cbegin() && !before(*run, run[-1])) {
        --run;
    }
    if (run == lines.cbegin()) {
        return lines;
    }
    const QStringList head = sorted_by_keys(collator, QStringList(lines.cbegin(), run));
    QStringList result;
    result.reserve(lines.size());
    std::merge(head.begin(), head.end(), run, lines.cend(), std::back_inserter(result), before);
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
        // Its own model would make an item of every line, which costs as much as reading them.
        auto* model = qobject_cast<QStringListModel*>(list.model());
        if (model == nullptr) {
            model = new QStringListModel(&list);
            list.setModel(model);
        }
        list.clear();
        model->setStringList(sorted(std::move(lines)));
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
