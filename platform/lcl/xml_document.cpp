#include "platform/lcl/xml_document.hpp"

#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/xml_bounds.hpp"
#include "platform/lcl/xml_encoding.hpp"

#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

enum class node_kind : std::uint8_t {
    element,
    text,
    cdata,
    comment,
    instruction,
    entity_reference
};

struct tree_node {
    node_kind kind;
    qsizetype text_start; // in the tree's texts: an element's name, the others' text
    qsizetype text_size;
    std::size_t end; // one past the last node inside it: where its next sibling would be
};

// The root element and everything inside it, in document order, so that the nodes inside an
// element are the ones between it and its end, its first child right after it: no walk needs
// recursion, and the tree goes with one release whatever its depth.
struct xml_tree {
    QString texts;
    std::vector<tree_node> nodes;

    QStringView text_of(const tree_node& node) const {
        return QStringView(texts).sliced(node.text_start, node.text_size);
    }
};

namespace {

bool is_blank(QStringView text) { return std::all_of(text.begin(), text.end(), is_xml_space); }

class tree_builder {
public:
    // The texts of the nodes take no more characters than the document's own, and every node but
    // a text starts with "<", which at most one text follows: so nothing moves as the tree grows.
    explicit tree_builder(QStringView document) {
        tree_->texts.reserve(document.size());
        tree_->nodes.reserve(2 * static_cast<std::size_t>(document.count(u'<')) + 1);
    }

    void add(node_kind kind, QStringView text) {
        if (open_.empty() && kind != node_kind::element) {
            return; // outside the root
        }
        const std::size_t index = tree_->nodes.size();
        tree_->nodes.push_back({kind, tree_->texts.size(), text.size(), index + 1});
        tree_->texts += text;
        if (kind == node_kind::element) {
            open_.push_back(index);
        }
    }

    void end_element() {
        tree_->nodes[open_.back()].end = tree_->nodes.size();
        open_.pop_back();
    }

    std::shared_ptr<const xml_tree> tree() { return std::move(tree_); }

private:
    std::shared_ptr<xml_tree> tree_ = std::make_shared<xml_tree>();
    std::vector<std::size_t> open_; // elements not yet ended, innermost last
};

std::shared_ptr<const xml_tree> parsed(const std::string& path, const QString& text) {
    if (const auto fault = first_markup_fault(text)) {
        throw xml_parse_error(path, fault->line, fault->column, fault->reason.toStdString());
    }
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    tree_builder builder(text);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            builder.add(node_kind::element, reader.qualifiedName());
            break;
        case QXmlStreamReader::EndElement:
            builder.end_element();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA()) {
                builder.add(node_kind::cdata, reader.text());
            } else if (!is_blank(reader.text())) {
                builder.add(node_kind::text, reader.text());
            }
            break;
        case QXmlStreamReader::Comment:
            builder.add(node_kind::comment, reader.text());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            builder.add(node_kind::instruction, reader.processingInstructionData());
            break;
        case QXmlStreamReader::EntityReference:
            // Declared outside the document, so not resolved: a node without text.
            builder.add(node_kind::entity_reference, {});
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        throw xml_parse_error(path, static_cast<int>(reader.lineNumber()),
                              static_cast<int>(reader.columnNumber()),
                              reader.errorString().toStdString());
    }
    return builder.tree();
}

} // namespace

xml_parse_error::xml_parse_error(const std::string& path, int line, int column,
                                 const std::string& reason)
    : runtime_error(path + " (line " + std::to_string(line) + ", position " +
                    std::to_string(column) + "): " + reason),
      line_(line), column_(column) {}

xml_node xml_node::child_element(std::string_view name) const {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const std::size_t end = tree_->nodes[index_].end;
    for (std::size_t child = index_ + 1; child < end; child = tree_->nodes[child].end) {
        const tree_node& node = tree_->nodes[child];
        if (node.kind == node_kind::element && tree_->text_of(node) == wanted) {
            return xml_node(tree_, child);
        }
    }
    throw access_violation();
}

xml_node xml_node::first_child() const {
    const std::size_t child = index_ + 1;
    if (child == tree_->nodes[index_].end) {
        throw access_violation();
    }
    return xml_node(tree_, child);
}

QString xml_node::text_content() const {
    const tree_node& node = tree_->nodes[index_];
    if (node.kind != node_kind::element) {
        return tree_->text_of(node).toString();
    }
    QString text;
    for (std::size_t inside = index_ + 1; inside < node.end; ++inside) {
        const tree_node& each = tree_->nodes[inside];
        if (each.kind == node_kind::text || each.kind == node_kind::cdata) {
            text += tree_->text_of(each);
        }
    }
    return text;
}

xml_document::xml_document(const std::string& path) : xml_document(path, read_file_bytes(path)) {}

xml_document::xml_document(const std::string& path, std::string_view bytes) {
    const decoded_xml decoded = decode_xml(bytes);
    if (!decoded.error.isEmpty()) {
        throw xml_parse_error(path, decoded.line, decoded.column, decoded.error.toStdString());
    }
    tree_ = parsed(path, decoded.text);
}

xml_node xml_document::root() const { return xml_node(tree_, 0); }

} // namespace platform
