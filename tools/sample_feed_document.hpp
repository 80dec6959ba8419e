#pragma once

// The feed document that the sample server gives for a location code: the observation and the
// outlook of a few days, holding every element the weather window reads. The twelve codes of
// the shipped "villes.ini" are their French towns; any other code gets a made-up place. The weather
// is drawn from a hash of the code, so a code always gets the same document for a given day.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>

namespace sample_feed {

// UTF-8 XML. day dates the observation and the first day of the outlook.
QByteArray feed_document(QByteArrayView code, QDate day);

} // namespace sample_feed
