// The program-wide last-shown rows of the master-data windows: each window
// opens again at the row it showed or selected last during the program run;
// 0 = none.
#pragma once

#include <QtGlobal>

namespace stavenor {

inline qint32 FeiertagID = 0;
inline qint32 SaisonID = 0;
// Also set by the reservation dialog and the invoice window, which open the
// articles window at an article.
inline qint32 ArtikelID = 0;
inline qint32 MwStID = 0;

} // namespace stavenor
