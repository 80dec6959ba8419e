// The request for one place's weather: its URL, and the exchange handed to the HTTP client.

#include "platform/lcl/http_client.hpp"
#include "platform/lcl/url_split.hpp"
#include "weather/feed_settings.hpp"
#include "weather/skyfeed.hpp"

#include <QString>

namespace skyfeed {

void TForm1::REQUEST(std::string VIL) {
    const feed_settings* const settings = current_feed_settings();
    if (settings == nullptr) {
        // Without valid settings there is no feed to ask; the problem names the file.
        BarStatus->showMessage(QString::fromStdString(settings_problem() + " Erreur..."));
        return;
    }
    const std::string DEMANDE = "http://" + settings->FeedHost + "/weather/local/" + VIL +
                                "?r&cc=*&unit=m&dayf=9&prod=xoap&par=" + settings->FeedPartnerId +
                                "&key=" + settings->FeedAccessKey;
    SENDREQUEST(DEMANDE);
}

void TForm1::SENDREQUEST(std::string URL) {
    HTTPBUFFER.clear();
    exchange_had_input_ = false;
    exchange_error_shown_ = false;
    const platform::url_parts parts = platform::split_url(URL);
    HTTPClient->Host = parts.host;
    HTTPClient->URI = parts.uri;
    HTTPClient->Port = parts.port;
    HTTPClient->SendRequest();
}

} // namespace skyfeed
