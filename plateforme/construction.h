// Small helpers that build the windows' controls in code: a control made with
// its objectName, a font, a label placed at its position.
#pragma once

#include "plateforme.h"

#include <QString>
#include <utility>

namespace construction {

template <class T, class... A>
T *creer(QWidget *parent, const QString &nom, A &&...a)
{
    T *w = new T(parent, std::forward<A>(a)...);
    w->setObjectName(nom);
    return w;
}

inline TPolice police(int taille, TColor couleur, int style = 0,
                      const QString &nom = QStringLiteral("MS Sans Serif"))
{
    TPolice p;
    p.Name = nom;
    p.Size = taille;
    p.Color = couleur;
    p.Style = style;
    return p;
}

inline TLabel *etiquette(QWidget *parent, const QString &nom, const QString &legende, int x, int y,
                         const TPolice &p = TPolice())
{
    TLabel *l = creer<TLabel>(parent, nom, legende);
    l->set_police(p);
    l->move(x, y);
    return l;
}

} // namespace construction
