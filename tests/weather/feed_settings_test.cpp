/*
 * Tests how skyfeed::load_feed_settings reads flux.ini from a folder. It accepts a valid host, a
 * ten-digit partner id and a sixteen-digit lowercase hex access key. Otherwise it returns no
 * settings and a problem text. Every problem text must name the file's path and, where one
 * applies, the setting. Neither the problem text nor any message sent to Qt's log during the load
 * may show four or more consecutive characters of the key. The last tests check
 * hold_feed_settings, whose result each later call of current_feed_settings and settings_problem
 * reflects until the next load.
 */
#include "weather/feed_settings.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::HasSubstr;

// A valid access key of sixteen lowercase hex digits. Most files carry it, and the leak check
// looks for pieces of it.
const std::string key = "a1b2c3d4e5f60718";

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Some run of four characters of the key, in either case, outside the file's path.
bool shows_part_of_the_key(std::string text, const std::string& path) {
    for (std::size_t at; (at = text.find(path)) != std::string::npos;) {
        text.erase(at, path.size());
    }
    text = lower(text);
    for (std::size_t i = 0; i + 4 <= key.size(); ++i) {
        if (text.find(key.substr(i, 4)) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Global, because qInstallMessageHandler accepts only a plain function with no captured state.
std::vector<std::string> logged;

void log_message(QtMsgType, const QMessageLogContext&, const QString& message) {
    logged.push_back(message.toStdString());
}

struct settings_case {
    const char* name;
    std::optional<std::string> file; // none: no file
    std::optional<skyfeed::feed_settings> settings;
    // For NoFile this is empty. HasSubstr("") always matches, so only the path is checked.
    std::string named_setting; // for a problem; empty when only the file is named
};

void PrintTo(const settings_case& c, std::ostream* out) { *out << c.name; }

std::string file_with_host(const std::string& host) {
    return "FeedHost=" + host + "\nFeedPartnerId=1234567890\nFeedAccessKey=" + key + "\n";
}
std::string file_with_partner(const std::string& partner) {
    return "FeedHost=feed.example.com\nFeedPartnerId=" + partner + "\nFeedAccessKey=" + key + "\n";
}
std::string file_with_key(const std::string& access_key) {
    return "FeedHost=feed.example.com\nFeedPartnerId=1234567890\nFeedAccessKey=" + access_key +
           "\n";
}

// A valid file for the host, expected to load as the same host with the standard partner id and
// key.
settings_case valid_host(const char* name, const std::string& host) {
    return {name, file_with_host(host), skyfeed::feed_settings{host, "1234567890", key}, ""};
}
// An invalid file expected to give no settings and a problem naming setting.
settings_case invalid(const char* name, std::string file, const char* setting) {
    return {name, std::move(file), std::nullopt, setting};
}

class FeedSettings : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    void write(const std::string& bytes) {
        QFile file(folder.filePath("flux.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes when it goes out of scope at the end of this function, which is before
        // the load reads the file.
        file.write(bytes.data(), qint64(bytes.size()));
    }
    std::string folder_path() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
};

class FeedSettingsFile : public FeedSettings,
                         public ::testing::WithParamInterface<settings_case> {};

TEST_P(FeedSettingsFile, ReadsOrNamesTheFileAndSettingButNoValue) {
    const auto& c = GetParam();
    if (c.file) {
        write(*c.file);
    }
    logged.clear();
    // Captures only messages logged during the load, then restores the previous handler.
    const QtMessageHandler previous = qInstallMessageHandler(log_message);
    const skyfeed::loaded_feed_settings loaded = skyfeed::load_feed_settings(folder_path());
    qInstallMessageHandler(previous);

    const std::string path = folder_path() + "/flux.ini";
    if (c.settings) {
        // On failure, prints the problem, so an unexpected rejection shows its reason.
        ASSERT_TRUE(loaded.settings) << loaded.problem;
        EXPECT_EQ(loaded.settings->FeedHost, c.settings->FeedHost);
        EXPECT_EQ(loaded.settings->FeedPartnerId, c.settings->FeedPartnerId);
        EXPECT_EQ(loaded.settings->FeedAccessKey, c.settings->FeedAccessKey);
        EXPECT_EQ(loaded.problem, "");
    } else {
        EXPECT_FALSE(loaded.settings);
        EXPECT_THAT(loaded.problem, HasSubstr(path));
        EXPECT_THAT(loaded.problem, HasSubstr(c.named_setting));
        EXPECT_FALSE(shows_part_of_the_key(loaded.problem, path)) << loaded.problem;
    }
    for (const auto& message : logged) {
        EXPECT_FALSE(shows_part_of_the_key(message, path)) << message;
    }
}

// Sixty-three characters is the longest label accepted. LabelTooLong adds one more and is
// rejected.
const std::string label_63(63, 'a');

// Accepted ports run from 1 to 65535, with no leading zero. Each part of an IPv4 address runs from
// 0 to 255, with no leading zero. The mixed case shows that a byte order mark, ";" and "#"
// comments, blank lines, unknown names, section lines and a name with an inner blank are skipped.
// Names match in any case, and blanks and tabs around values are trimmed. NameTooLong has 63 × 4 +
// 3 + 4 = 259 characters.
INSTANTIATE_TEST_SUITE_P(
    Files, FeedSettingsFile,
    ::testing::Values(
        valid_host("DnsName", "feed.example.com"), valid_host("SingleLabel", "localhost"),
        valid_host("LoopbackWithPort", "127.0.0.1:8080"),
        valid_host("AddressBounds", "255.255.255.255"), valid_host("LowestPort", "0.0.0.0:1"),
        valid_host("HighestPort", "feed.example.com:65535"),
        valid_host("HyphensAndDigitsInLabels", "my-feed.1and1.Example"),
        valid_host("LongestLabel", label_63 + ".example"),
        settings_case{"NamesInAnyCaseBlanksCommentsCrLfAndUnknownLinesSkipped",
                      "\xEF\xBB\xBF; FeedAccessKey=ffffffffffffffff\r\n# FeedHost=x\r\n\r\n"
                      "  feedhost = localhost:1 \r\nFEEDPARTNERID=\t1234567890\r\n"
                      "FeedProxy=elsewhere\r\n[flux]\r\nFeed Host=other\r\n"
                      "FeedAccessKey= " +
                          key + " ",
                      skyfeed::feed_settings{"localhost:1", "1234567890", key}, ""},
        settings_case{"NoFile", std::nullopt, std::nullopt, ""},
        invalid("EmptyFile", "", "FeedHost"),
        invalid("MissingKey", "FeedHost=localhost\nFeedPartnerId=1234567890\n", "FeedAccessKey"),
        invalid("CommentedOutKey",
                "FeedHost=localhost\nFeedPartnerId=1234567890\n;FeedAccessKey=" + key + "\n",
                "FeedAccessKey"),
        invalid("KeyGivenTwice", file_with_key(key) + "feedaccesskey=" + key + "\n",
                "FeedAccessKey"),
        invalid("HostGivenTwice", "FeedHost=localhost\n" + file_with_host("localhost"), "FeedHost"),
        invalid("HostWithScheme", file_with_host("http://feed.example.com"), "FeedHost"),
        invalid("HostWithPath", file_with_host("feed.example.com/weather"), "FeedHost"),
        invalid("HostWithBlank", file_with_host("feed example.com"), "FeedHost"),
        invalid("HostWithUser", file_with_host("me@feed.example.com"), "FeedHost"),
        invalid("HostWithQuery", file_with_host("feed.example.com?x"), "FeedHost"),
        invalid("EmptyHost", file_with_host(""), "FeedHost"),
        invalid("PortOnly", file_with_host(":8080"), "FeedHost"),
        invalid("EmptyPort", file_with_host("localhost:"), "FeedHost"),
        invalid("PortZero", file_with_host("localhost:0"), "FeedHost"),
        invalid("PortTooHigh", file_with_host("localhost:65536"), "FeedHost"),
        invalid("PortWithLeadingZero", file_with_host("localhost:08080"), "FeedHost"),
        invalid("PortNotANumber", file_with_host("localhost:http"), "FeedHost"),
        invalid("TwoPorts", file_with_host("localhost:80:81"), "FeedHost"),
        invalid("AddressPartTooHigh", file_with_host("256.1.1.1"), "FeedHost"),
        invalid("AddressTooShort", file_with_host("10.0.1"), "FeedHost"),
        invalid("AddressTooLong", file_with_host("10.0.0.1.2"), "FeedHost"),
        invalid("AddressWithLeadingZero", file_with_host("10.0.0.01"), "FeedHost"),
        invalid("Ipv6Address", file_with_host("[::1]:8080"), "FeedHost"),
        invalid("LabelStartingWithHyphen", file_with_host("-feed.example.com"), "FeedHost"),
        invalid("LabelEndingWithHyphen", file_with_host("feed-.example.com"), "FeedHost"),
        invalid("EmptyLabel", file_with_host("feed..example.com"), "FeedHost"),
        invalid("TrailingDot", file_with_host("feed.example.com."), "FeedHost"),
        invalid("Underscore", file_with_host("feed_1.example.com"), "FeedHost"),
        invalid("LabelTooLong", file_with_host(label_63 + "a.example"), "FeedHost"),
        invalid("NameTooLong",
                file_with_host(label_63 + "." + label_63 + "." + label_63 + "." + label_63 +
                               ".com"),
                "FeedHost"),
        invalid("NonAsciiName", file_with_host("météo.example.fr"), "FeedHost"),
        invalid("PartnerIdTooShort", file_with_partner("123456789"), "FeedPartnerId"),
        invalid("PartnerIdTooLong", file_with_partner("12345678901"), "FeedPartnerId"),
        invalid("PartnerIdWithLetter", file_with_partner("12345678a0"), "FeedPartnerId"),
        invalid("PartnerIdWithSign", file_with_partner("+123456789"), "FeedPartnerId"),
        invalid("PartnerIdWithBlank", file_with_partner("12345 67890"), "FeedPartnerId"),
        invalid("EmptyPartnerId", file_with_partner(""), "FeedPartnerId"),
        invalid("KeyInUpperCase", file_with_key("A11A8242A972E442"), "FeedAccessKey"),
        invalid("KeyTooShort", file_with_key(key.substr(0, 15)), "FeedAccessKey"),
        invalid("KeyTooLong", file_with_key(key + "0"), "FeedAccessKey"),
        invalid("KeyWithNonHexLetter", file_with_key("a1e9y7l9j2t7528l"), "FeedAccessKey"),
        invalid("KeyWithBlank", file_with_key("a1b2c3d4 e5f60718"), "FeedAccessKey"),
        invalid("EmptyKey", file_with_key(""), "FeedAccessKey")),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedSettings, AFolderInPlaceOfTheFileIsAProblem) {
    // A folder at the file's path cannot be read as a file, so the load gives no settings and a
    // problem naming that path.
    ASSERT_TRUE(QDir(folder.path()).mkdir("flux.ini"));
    const auto loaded = skyfeed::load_feed_settings(folder_path());
    EXPECT_FALSE(loaded.settings);
    EXPECT_THAT(loaded.problem, HasSubstr(folder_path() + "/flux.ini"));
}

TEST_F(FeedSettings, HeldSettingsAreReplacedByEachLoad) {
    write(file_with_host("127.0.0.1:8080"));
    EXPECT_EQ(skyfeed::hold_feed_settings(folder_path()), "");
    ASSERT_NE(skyfeed::current_feed_settings(), nullptr);
    EXPECT_EQ(skyfeed::current_feed_settings()->FeedHost, "127.0.0.1:8080");
    EXPECT_EQ(skyfeed::current_feed_settings()->FeedAccessKey, key);
    EXPECT_EQ(skyfeed::settings_problem(), "");

    // A later load that fails drops the settings held earlier. current_feed_settings then returns
    // null, and settings_problem returns the same problem text.
    write(file_with_key("not a key"));
    const std::string problem = skyfeed::hold_feed_settings(folder_path());
    EXPECT_THAT(problem, HasSubstr("FeedAccessKey"));
    EXPECT_EQ(skyfeed::current_feed_settings(), nullptr);
    EXPECT_EQ(skyfeed::settings_problem(), problem);
}

} // namespace
