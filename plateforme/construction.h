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
    // The caption after the font: the label measures it once, in its font.
    TLabel *l = creer<TLabel>(parent, nom);
    l->set_police(p);
    l->set_legende(legende);
    l->move(x, y);
    return l;
}

// A label hidden from the start: it is measured, its font loaded, when it
// first shows.
inline TLabel *etiquette_cachee(QWidget *parent, const QString &nom, const QString &legende, int x, int y,
                                const TPolice &p = TPolice())
{
    TLabel *l = creer<TLabel>(parent, nom);
    l->hide();
    l->set_police(p);
    l->set_legende(legende);
    l->move(x, y);
    return l;
}

} // namespace construction
