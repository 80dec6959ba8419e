#include "platform/vcl/sorted_lists.hpp"

#include "platform/core/runtime_errors.hpp"

#include <QCollator>
#include <QLocale>
#include <new>

namespace platform {

namespace {

// The index after every line that sorts before line or equal to it.
template <typename LineAt> int sorted_position(int count, LineAt line_at, const QString& line) {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (collator.compare(line, line_at(middle)) < 0) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

template <typename Insert> void insert_line(Insert insert) {
    try {
        insert();
    } catch (const std::bad_alloc&) {
        throw runtime_error("Impossible d'insérer une ligne");
    }
}

} // namespace

void add_sorted(QComboBox& list, const QString& line) {
    insert_line([&] {
        const bool nothing_selected = list.currentIndex() < 0;
        list.insertItem(sorted_position(
                            list.count(), [&](int i) { return list.itemText(i); }, line),
                        line);
        // A combo box selects the first line put into it; the list it stands for does not.
        if (nothing_selected) {
            list.setCurrentIndex(-1);
        }
    });
}

void add_sorted(QListWidget& list, const QString& line) {
    insert_line([&] {
        list.insertItem(sorted_position(
                            list.count(), [&](int i) { return list.item(i)->text(); }, line),
                        line);
    });
}

void insert_unsorted(QListWidget& list, int row, const QString& line) {
    insert_line([&] { list.insertItem(row, line); });
}

} // namespace platform
