#include "calculator/place_file.hpp"

#include "calculator/surroundings.hpp"
#include "platform/vcl/text_file_reader.hpp"
#include "platform/vcl/text_file_writer.hpp"
#include "platform/vcl/text_trim.hpp"

#include <QDir>
#include <QFileInfo>

namespace calculator {

QString place_file_path() {
    const QString& folder = current_surroundings().current_folder;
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
        add(std::move(lines));
        throw;
    }
    add(std::move(lines));
}

void write_place_file(const QStringList& entries) {
    platform::write_text_file(place_file_path(), entries);
}

} // namespace calculator
