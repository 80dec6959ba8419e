#include "platform/lcl/xml_document.hpp"

#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/xml_encoding.hpp"

#include <QDomElement>

namespace platform {

namespace {

void append_texts(const QDomNode& parent, QString& text) {
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText() || child.isCDATASection()) {
            text += child.nodeValue();
        } else if (child.isElement()) {
            append_texts(child, text);
        }
    }
}

} // namespace

xml_parse_error::xml_parse_error(const std::string& path, int line, int column,
                                 const std::string& reason)
    : runtime_error(path + " (line " + std::to_string(line) + ", position " +
                    std::to_string(column) + "): " + reason),
      line_(line), column_(column) {}

xml_node xml_node::child_element(std::string_view name) const {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QDomElement child = node_.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == wanted) {
            return xml_node(child);
        }
    }
    throw access_violation();
}

xml_node xml_node::first_child() const {
    QDomNode child = node_.firstChild();
    if (child.isNull()) {
        throw access_violation();
    }
    return xml_node(child);
}

QString xml_node::text_content() const {
    if (node_.isElement()) {
        QString text;
        append_texts(node_, text);
        return text;
    }
    // Texts, CDATA sections, comments and processing instructions hold their text as value.
    return node_.nodeValue();
}

xml_document::xml_document(const std::string& path) {
    const decoded_xml decoded = decode_xml(read_file_bytes(path));
    if (!decoded.error.isEmpty()) {
        throw xml_parse_error(path, decoded.line, decoded.column, decoded.error.toStdString());
    }
    QString reason;
    int line = 0;
    int column = 0;
    if (!document_.setContent(decoded.text, false, &reason, &line, &column)) {
        throw xml_parse_error(path, line, column, reason.toStdString());
    }
}

xml_node xml_document::root() const { return xml_node(document_.documentElement()); }

} // namespace platform
