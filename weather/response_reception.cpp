// The answer of the feed as the HTTP client reports it: the status bar follows the exchange, the
// body is gathered in the buffer and the memo, and at the end it is saved as "weather.xml" and
// shown.

#include "platform/core/runtime_errors.hpp"
#include "platform/core/shown_text.hpp"
#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/http_client.hpp"
#include "platform/lcl/program_folder.hpp"
#include "platform/lcl/text_memo.hpp"
#include "weather/feed_settings.hpp"
#include "weather/skyfeed.hpp"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace skyfeed {

namespace {

void show_status(QStatusBar* bar, const std::string& text) {
    bar->showMessage(QString::fromStdString(text));
}

// A text from the feed or the client, as the status bar shows it.
QString shown(const std::string& text) {
    return platform::shown_text(QString::fromStdString(text));
}

std::string feed_host() {
    const feed_settings* const settings = current_feed_settings();
    return settings != nullptr ? settings->FeedHost : std::string();
}

// The status text of a block: its size, then "...". A body comes in thousands of blocks of one
// size, so the text of the last size is kept rather than made again for each.
const QString& block_status(std::int32_t size) {
    static std::optional<std::int32_t> last_size;
    static QString last_text;
    if (size != last_size) {
        last_size = size;
        last_text = QString::number(size) + QStringLiteral("...");
    }
    return last_text;
}

platform::text_memo& memo() {
    if (MEMOHTML == nullptr) {
        throw platform::access_violation();
    }
    return *MEMOHTML;
}

} // namespace

void TForm1::HTTPClientProcessHeaders(platform::TLHTTPClientSocket* ASOCKET) {
    BarStatus->showMessage(
        QString::fromStdString("Réponse: " + std::to_string(ASOCKET->StatusCode()) + " ") +
        shown(ASOCKET->ReasonPhrase()));
}

std::int32_t TForm1::HTTPClientInput(platform::TLHTTPClientSocket* /*ASOCKET*/, const char* ABUFFER,
                                     std::int32_t ASIZE) {
    const bool first_block = !std::exchange(exchange_had_input_, true);
    const std::string_view block(ABUFFER, static_cast<std::size_t>(ASIZE));
    HTTPBUFFER.append(block);
    // The memo holds the buffer from the exchange's first block on: adding each block keeps it
    // so without copying the whole buffer at every block.
    if (first_block) {
        memo().set_text(std::string(block));
    } else {
        memo().append(block);
    }
    memo().set_caret(HTTPBUFFER.size());
    BarStatus->showMessage(block_status(ASIZE));
    return ASIZE;
}

void TForm1::HTTPClientDoneInput(platform::TLHTTPClientSocket* ASOCKET) {
    // The client raises OnDisconnect as soon as this handler has returned.
    ASOCKET->Disconnect();
    show_status(BarStatus, "Fini.");
}

void TForm1::HTTPClientDisconnect(platform::TLSocket* ASOCKET) {
    // An exchange that brought no body of its own has nothing to save: saving the memo would
    // show the previous answer again as if it had just come. Nor has one whose answer the client
    // refused after some of its body (one beyond the size limit, for instance).
    if (!exchange_had_input_ || (ASOCKET != nullptr && ASOCKET->AnswerRefused())) {
        if (!exchange_error_shown_) {
            show_status(BarStatus, "Aucune réponse exploitable de " + feed_host() + " Erreur...");
        }
        return;
    }
    CHEMIN = platform::program_folder();
    platform::write_file_bytes(CHEMIN + "/weather.xml", memo().text());
    MISE_A_JOUR();
    show_status(BarStatus, "Déconnecté du site " + feed_host());
}

void TForm1::HTTPClientError(const std::string& MSG, platform::TLSocket* /*ASOCKET*/) {
    exchange_error_shown_ = true;
    BarStatus->showMessage(shown(MSG) + " Erreur...");
}

void TForm1::APPENDTOMEMO(platform::text_memo* AMEMO, std::string ATEXT) {
    if (!AMEMO->text().empty() && !AMEMO->text().ends_with('\n')) {
        AMEMO->append("\n");
    }
    AMEMO->append(ATEXT);
    AMEMO->set_caret(AMEMO->text().size());
}

} // namespace skyfeed
