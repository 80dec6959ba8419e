#pragma once

// Bounds on what the XML reader takes, and the faults of form that Qt's stream reader lets pass,
// checked on the document's characters in one pass before that reader sees them. The reader
// spends time quadratic in the nesting depth and in the attributes of one element, and in the
// attribute defaults of a document type, and expands declared entities without bound on their
// total; a feed answer needs none of that: character references and the five predefined
// entities are all it uses. And it takes a document type anywhere, as often as it comes, and
// checks the names of elements but not those of attributes.

#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

inline constexpr int xml_depth_limit = 256;    // elements nested in one another, empty ones too
inline constexpr int xml_attribute_limit = 64; // attributes of one element

struct xml_markup_fault {
    QString reason;
    int line; // both counted from 1
    int column;
};

// The first place where the text goes beyond a bound or holds such a fault: an element nested
// deeper than xml_depth_limit, an element with more than xml_attribute_limit attributes, an
// entity or attribute-list declaration in the document type, a document type inside or after the
// root element or after another one, or an attribute whose name is not a name (xml_name.hpp).
// Well-formed markup is read exactly as XML reads it; what else is malformed is left for the
// parser to report.
std::optional<xml_markup_fault> first_markup_fault(QStringView text);

} // namespace platform
