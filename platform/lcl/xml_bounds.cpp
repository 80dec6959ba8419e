#include "platform/lcl/xml_bounds.hpp"

#include "platform/lcl/xml_encoding.hpp"
#include "platform/lcl/xml_name.hpp"

#include <string_view>
#include <utility>

namespace platform {

namespace {

constexpr qsizetype not_found = -1;

// The last run of characters in a start tag that are neither blanks nor quoted: the name of an
// attribute when an "=" follows it.
class last_word {
public:
    void take(qsizetype i, bool blank) {
        if (blank) {
            if (start_ != not_found && end_ == not_found) {
                end_ = i;
            }
        } else if (start_ == not_found || end_ != not_found) {
            start_ = i;
            end_ = not_found;
        }
    }

    void forget() { start_ = not_found; }

    // Where in text the word stops being a qualified name, when it does; a word that goes on
    // ends at the "=" at equals.
    qsizetype first_fault(QStringView text, qsizetype equals) const {
        if (start_ == not_found) {
            return not_found;
        }
        const qsizetype end = end_ == not_found ? equals : end_;
        const qsizetype fault = first_fault_in_qualified_name(text.sliced(start_, end - start_));
        return fault == not_found ? not_found : start_ + fault;
    }

private:
    qsizetype start_ = not_found;
    qsizetype end_ = not_found; // not_found while the word goes on
};

class markup_scan {
public:
    explicit markup_scan(QStringView text) : text_(text) {}

    std::optional<xml_markup_fault> first_fault() {
        qsizetype i = 0;
        while ((i = text_.indexOf(u'<', i)) != not_found) {
            const QStringView rest = text_.sliced(i);
            if (const qsizetype after = past_markup_free_part(rest, i); after != i) {
                i = after;
            } else if (rest.startsWith(u"<!")) {
                i = past_declaration(i);
            } else if (rest.startsWith(u"</")) {
                i = past(u">", i + 2);
                depth_ = depth_ > 0 ? depth_ - 1 : 0;
            } else {
                i = past_start_tag(i);
            }
            if (i == not_found) {
                break;
            }
        }
        if (fault_at_ == not_found) {
            return std::nullopt;
        }
        const text_position where = position_in(text_, fault_at_);
        return xml_markup_fault{reason_, where.line, where.column};
    }

private:
    // Just after the first end at or behind from, or not_found.
    qsizetype past(QStringView end, qsizetype from) const {
        const qsizetype at = text_.indexOf(end, from);
        return at == not_found ? not_found : at + end.size();
    }

    // Just after the comment, CDATA section or processing instruction that starts at i, where
    // rest begins (not_found when it does not end); i itself when none starts there.
    qsizetype past_markup_free_part(QStringView rest, qsizetype i) const {
        static constexpr std::pair<std::u16string_view, std::u16string_view> parts[] = {
            {u"<!--", u"-->"}, {u"<![CDATA[", u"]]>"}, {u"<?", u"?>"}};
        for (const auto& [start, end] : parts) {
            if (rest.startsWith(start)) {
                return past(end, i + static_cast<qsizetype>(start.size()));
            }
        }
        return i;
    }

    // Just after the quoted literal that starts at from.
    qsizetype past_literal(qsizetype from) const { return past(text_.sliced(from, 1), from + 1); }

    qsizetype past_start_tag(qsizetype start) {
        // An empty element is as deep as the same element with an end tag.
        if (depth_ == xml_depth_limit) {
            return refuse(start,
                          QStringLiteral("elements nested more than %1 deep").arg(xml_depth_limit));
        }
        root_started_ = true;
        int attributes = 0;
        last_word word;
        for (qsizetype i = start + 1; i < text_.size(); ++i) {
            const QChar c = text_[i];
            if (c == u'"' || c == u'\'') {
                i = past_literal(i);
                if (i == not_found) {
                    return not_found;
                }
                --i;
                word.forget();
            } else if (c == u'=') {
                // Qt's reader checks the names of elements, not those of attributes.
                if (const qsizetype fault = word.first_fault(text_, i); fault != not_found) {
                    return refuse(fault, QStringLiteral("invalid attribute name"));
                }
                // Outside the quotes, one "=" for each attribute.
                if (++attributes > xml_attribute_limit) {
                    return refuse(i, QStringLiteral("more than %1 attributes in one element")
                                         .arg(xml_attribute_limit));
                }
                word.forget();
            } else if (c == u'>') {
                if (text_[i - 1] != u'/') {
                    ++depth_;
                }
                return i + 1;
            } else {
                word.take(i, is_xml_space(c));
            }
        }
        return not_found;
    }

    // Qt's reader takes a document type anywhere, as often as it comes.
    qsizetype past_declaration(qsizetype start) {
        if (text_.sliced(start).startsWith(u"<!DOCTYPE")) {
            if (root_started_) {
                return refuse(start,
                              QStringLiteral("document type inside or after the root element"));
            }
            if (document_type_seen_) {
                return refuse(start, QStringLiteral("document type declared twice"));
            }
            document_type_seen_ = true;
        }
        return past_document_type(start + 2);
    }

    qsizetype past_document_type(qsizetype from) {
        for (qsizetype i = from; i != not_found && i < text_.size();) {
            const QChar c = text_[i];
            if (c == u'"' || c == u'\'') {
                i = past_literal(i);
            } else if (c == u'[') {
                i = past_internal_subset(i + 1);
            } else if (c == u'>') {
                return i + 1;
            } else {
                ++i;
            }
        }
        return not_found;
    }

    qsizetype past_internal_subset(qsizetype from) {
        for (qsizetype i = from; i != not_found && i < text_.size();) {
            const QStringView rest = text_.sliced(i);
            if (const qsizetype after = past_markup_free_part(rest, i); after != i) {
                i = after;
            } else if (rest.startsWith(u"<!ENTITY")) {
                return refuse(i, QStringLiteral("entity declarations are not read"));
            } else if (rest.startsWith(u"<!ATTLIST")) {
                return refuse(i, QStringLiteral("attribute-list declarations are not read"));
            } else if (rest.front() == u'"' || rest.front() == u'\'') {
                i = past_literal(i);
            } else if (rest.front() == u']') {
                return i + 1;
            } else {
                ++i;
            }
        }
        return not_found;
    }

    qsizetype refuse(qsizetype at, const QString& reason) {
        fault_at_ = at;
        reason_ = reason;
        return not_found;
    }

    QStringView text_;
    int depth_ = 0;
    bool root_started_ = false;
    bool document_type_seen_ = false;
    qsizetype fault_at_ = not_found;
    QString reason_;
};

} // namespace

std::optional<xml_markup_fault> first_markup_fault(QStringView text) {
    return markup_scan(text).first_fault();
}

} // namespace platform
