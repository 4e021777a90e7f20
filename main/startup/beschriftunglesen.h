// The captions of the settings row "Beschriftungen" and the comma test of the
// amount fields.
#pragma once

#include <QString>

namespace stavenor {

// The caption in field `feld` ("F1" to "F5") of the row "Beschriftungen" of
// Hauptdatenbank: "Bezeichnung" when the row is missing or the field is
// empty (Null); an empty text stays empty. A failure (a field name outside F1
// to F5, a database error) is shown with the information icon and the title
// FensterTitel and gives the empty text.
QString BeschriftungLesen(const QString &feld);

// The caption of the plan's room heading: the loaded plan window's; without
// one, the caption it would show (field "F2" of "Beschriftungen").
QString ZimmerÜberschrift();

// True when the text holds at least one ",".
bool KommaVorhanden(const QString &text);

} // namespace stavenor
