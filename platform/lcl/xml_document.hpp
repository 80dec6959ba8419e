#pragma once

// Stands in for the XML reader of the weather window's runtime. Not QDomDocument as is: it
// would take every encoding Qt can decode, and a missing node is a null node to it, where the
// window expects the reader's access violation.
//
// The XML reader: a document parsed from a file on Qt's DOM, with the reader's encoding rule
// (xml_encoding.hpp). Text of white space only between tags makes no node; comments, CDATA
// sections and processing instructions are nodes; character references and entities are
// resolved; names are taken as written, without namespace processing.

#include "platform/core/runtime_errors.hpp"

#include <QDomDocument>
#include <QDomNode>
#include <QString>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A file that is not a well-formed document in an accepted encoding; the message names the file
// and where the fault lies.
class xml_parse_error : public runtime_error {
public:
    xml_parse_error(const std::string& path, int line, int column, const std::string& reason);
    int line() const { return line_; }
    int column() const { return column_; }

private:
    int line_;
    int column_;
};

// A node of a document; it keeps the document's tree alive as long as it lives.
class xml_node {
public:
    // The first direct child element whose name equals name exactly. Throws access_violation
    // when there is none.
    xml_node child_element(std::string_view name) const;

    // The first child node, of whatever kind. Throws access_violation when there is none.
    xml_node first_child() const;

    // A text or CDATA node: its characters; a comment: its text; a processing instruction: its
    // data; an element: the texts and CDATA sections inside it at any depth, in document order.
    QString text_content() const;

private:
    friend class xml_document;
    explicit xml_node(QDomNode node) : node_(std::move(node)) {}

    QDomNode node_;
};

class xml_document {
public:
    // Reads and parses the file. Throws file_open_error or xml_parse_error.
    explicit xml_document(const std::string& path);

    xml_node root() const;

private:
    QDomDocument document_;
};

} // namespace platform
