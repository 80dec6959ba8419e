#pragma once

// Bounds on what the XML reader takes, checked on the document's characters in one pass before
// Qt's stream reader sees them: that reader spends time quadratic in the nesting depth and in
// the attributes of one element, and in the attribute defaults of a document type, and expands
// declared entities without bound on their total. A feed answer needs none of that: character
// references and the five predefined entities are all it uses.

#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

inline constexpr int xml_depth_limit = 256;    // elements open at once
inline constexpr int xml_attribute_limit = 64; // attributes of one element

struct xml_bounds_fault {
    QString reason;
    int line; // both counted from 1
    int column;
};

// The first place where the text goes beyond a bound: an element nested deeper than
// xml_depth_limit, an element with more than xml_attribute_limit attributes, or an entity or
// attribute-list declaration in the document type. Well-formed markup is read exactly as XML
// reads it; what is malformed is left for the parser to report.
std::optional<xml_bounds_fault> first_bounds_fault(QStringView text);

} // namespace platform
