#pragma once

// Stands in for the XML reader of the weather window's runtime. Not Qt's DOM: it drops text made
// only of no-break or other Unicode spaces, its time grows with the square of the nesting depth,
// and a missing node is a null node to it, where the window expects the reader's access
// violation.
//
// The XML reader: a document parsed from a file into a small tree of our own, read by Qt's
// stream reader within the bounds and checks of xml_bounds.hpp and with the reader's encoding
// rule (xml_encoding.hpp). Text of white space only (blanks, tabs, line feeds, carriage returns)
// between tags makes no node; comments, CDATA sections and processing instructions are nodes;
// character references and the predefined entities are resolved; names, with one colon at most
// inside them, are taken as written, without namespace processing.

#include "platform/core/runtime_errors.hpp"

#include <QString>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A file that is not a well-formed document in an accepted encoding, or goes beyond the
// reader's bounds; the message names the file and where the fault lies.
class xml_parse_error : public runtime_error {
public:
    xml_parse_error(const std::string& path, int line, int column, const std::string& reason);
    int line() const { return line_; }
    int column() const { return column_; }

private:
    int line_;
    int column_;
};

struct xml_tree;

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
    xml_node(std::shared_ptr<const xml_tree> tree, std::size_t index)
        : tree_(std::move(tree)), index_(index) {}

    std::shared_ptr<const xml_tree> tree_;
    std::size_t index_;
};

// Copies share one parsed tree, which nothing changes.
class xml_document {
public:
    // Reads and parses the file. Throws file_access_error or xml_parse_error.
    explicit xml_document(const std::string& path);

    // Parses bytes read from the file at path, which errors name. Throws xml_parse_error.
    xml_document(const std::string& path, std::string_view bytes);

    xml_node root() const;

private:
    std::shared_ptr<const xml_tree> tree_;
};

} // namespace platform
