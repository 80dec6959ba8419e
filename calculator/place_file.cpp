/*
 * Builds and splits the place file's entries, locates the file in the current folder, and reads or
 * writes it whole. Reading collects every kept line first and hands the list over in one call, so
 * callers fill their lists in one step; on a failure the partial list is handed over before the
 * exception goes on.
 */
#include "calculator/place_file.hpp"

#include "calculator/surroundings.hpp"
#include "platform/vcl/text_file_reader.hpp"
#include "platform/vcl/text_file_writer.hpp"
#include "platform/vcl/text_trim.hpp"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace calculator {

namespace {

// 1-based position of the first c in text, 0 when there is none.
qsizetype position_of(const QString& text, QChar c) { return text.indexOf(c) + 1; }

// count characters from the 1-based start, clipped to the text.
QString cut(const QString& text, qsizetype start, qsizetype count) {
    // A start below 1 reads as 1, and a negative count, as in a piece whose ends come in the wrong
    // order, gives an empty text; mid clips the rest.
    start = std::max<qsizetype>(start, 1);
    if (start > text.size() || count < 0) {
        return {};
    }
    return text.mid(start - 1, count);
}

} // namespace

QString place_entry(const QString& name, const QString& latitude, const QString& longitude) {
    return name + "(" + latitude + " ; " + longitude + ")";
}

place_coordinates place_entry_coordinates(const QString& entry) {
    const qsizetype open = position_of(entry, u'(');
    const qsizetype semicolon = position_of(entry, u';');
    const qsizetype close = position_of(entry, u')');
    // For "Paris(48.85 ; 2.35)": open is 6, semicolon 13 and close 19, so latitude is cut(entry,
    // 7, 6), "48.85 " with its trailing blank, and longitude is cut(entry, 15, 4), "2.35".
    return {cut(entry, open + 1, semicolon - open - 1),
            cut(entry, semicolon + 2, close - semicolon - 2)};
}

QString place_file_path() {
    const QString& folder = current_surroundings().current_folder;
    // With no current folder the bare name is used, relative to the process's working directory.
    return folder.isEmpty() ? QStringLiteral("ville.txt") : QDir(folder).filePath("ville.txt");
}

bool place_file_exists() {
    const QFileInfo file(place_file_path());
    return file.exists() && !file.isDir();
}

void read_place_file(const std::function<void(QStringList)>& add) {
    QStringList lines;
    try {
        platform::text_file_reader file(place_file_path());
        QString line;
        while (file.read_line(line)) {
            if (!platform::trim_controls_and_blanks(line).isEmpty()) {
                lines.append(line);
            }
        }
    } catch (...) {
        // The partial list is handed over before the rethrow, so a list filled by add shows what
        // was read up to the error.
        add(std::move(lines));
        throw;
    }
    add(std::move(lines));
}

void write_place_file(const QStringList& entries) {
    platform::write_text_file(place_file_path(), entries);
}

} // namespace calculator
