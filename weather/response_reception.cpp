// The answer of the feed as the HTTP client reports it: the status bar follows the exchange, the
// body is gathered in the buffer and the memo, and at the end it is saved as "weather.xml" and
// shown.

#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/http_client.hpp"
#include "platform/lcl/program_folder.hpp"
#include "platform/lcl/text_memo.hpp"
#include "weather/feed_settings.hpp"
#include "weather/skyfeed.hpp"

#include <QString>

namespace skyfeed {

namespace {

void show_status(QStatusBar* bar, const std::string& text) {
    bar->showMessage(QString::fromStdString(text));
}

std::string feed_host() {
    const feed_settings* const settings = current_feed_settings();
    return settings != nullptr ? settings->FeedHost : std::string();
}

platform::text_memo& memo() {
    if (MEMOHTML == nullptr) {
        throw platform::access_violation();
    }
    return *MEMOHTML;
}

} // namespace

void TForm1::HTTPClientProcessHeaders(platform::TLHTTPClientSocket* ASOCKET) {
    show_status(BarStatus, "Réponse: " + std::to_string(ASOCKET->StatusCode()) + " " +
                               ASOCKET->ReasonPhrase());
}

std::int32_t TForm1::HTTPClientInput(platform::TLHTTPClientSocket* /*ASOCKET*/, const char* ABUFFER,
                                     std::int32_t ASIZE) {
    exchange_had_input_ = true;
    HTTPBUFFER.append(ABUFFER, static_cast<std::size_t>(ASIZE));
    memo().set_text(HTTPBUFFER);
    memo().set_caret(HTTPBUFFER.size());
    show_status(BarStatus, std::to_string(ASIZE) + "...");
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
    show_status(BarStatus, MSG + " Erreur...");
}

void TForm1::APPENDTOMEMO(platform::text_memo* AMEMO, std::string ATEXT) {
    std::string text = AMEMO->text();
    if (!text.empty() && !text.ends_with('\n')) {
        text += '\n';
    }
    text += ATEXT;
    AMEMO->set_text(std::move(text));
    AMEMO->set_caret(AMEMO->text().size());
}

} // namespace skyfeed
