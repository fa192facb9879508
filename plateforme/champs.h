// Short forms of the handlers on an edit field: its text, whether it holds one,
// a write by the program and the colour of its text.
#pragma once

#include "controles.h"

namespace champs {

inline QString tx(const TEdit *e) { return e->text(); }
inline bool rempli(const TEdit *e) { return !e->text().isEmpty(); }
// A write by the program: Change runs when the text differs.
inline void ecrire(TEdit *e, const QString &s) { e->setText(s); }
inline void couleur_texte(TEdit *e, TColor c) { e->set_couleur_police(c); }

} // namespace champs
