// The printed report, laid out for an A4 portrait page in two print units: H,
// the column unit, and V, the line unit, in device pixels (25 and 40 suit 300
// dpi). The heading, the list of the actions, their matrices, the equations of
// the P.F.S at the chosen point, the table of norms and angles with the figure
// that explains its angles, and the picture of the 3-D view; the table and the
// picture go to a second page when they would pass nine tenths of the page.
#pragma once

#include "plateforme/imprimante.h"

#include <QImage>
#include <QString>

// What the report reads of the main window.
class FenetreRapport {
public:
    virtual ~FenetreRapport() = default;
    // The sentences above the list of actions and above the matrices.
    virtual QString legende_bilan() const = 0;
    virtual QString legende_composantes() const = 0;
    // The Hint and Tag of the compact symbol of action k, the Hint of its matrix.
    virtual QString hint_bilan(int k) const = 0;
    virtual int tag_bilan(int k) const = 0;
    virtual QString hint_composantes(int k) const = 0;
    // The heading of the equations, also the caption of the window's own.
    virtual void titre_equations(const QString &titre) = 0;
    // The picture of the 3-D view to print.
    virtual QImage image_vue() = 0;
};

// Whether the report has equations to print: more than one action, and an
// unknown or known values out of equilibrium (counts the unknowns first).
bool equations_a_imprimer();

// The whole report on a printer whose document has begun; a second page of
// the same document when the layout asks for it. Reads the print options, H
// and V and the student's details from the shared data. May throw ErreurES
// (the working file read back by the equations).
void imprimer_rapport(imprimante::TImprimante &imprimante, FenetreRapport &fenetre, const QString &date);

// The six equations of the P.F.S at the chosen point, under the heading line
// printed at Y0, and the relations between the unknowns of one action. Reads
// the study again from "memo" (throws ErreurES when it cannot).
void imprimer_equations(TCanevasImpression &c, int X0, int Y0, int H, int V);

// The ruled table of the norms and angles of the resultants, its top-left
// corner at (X0, Y0), and the figure of the angles right of it, both left of
// x = droite: the names of the solids that would push them further are cut.
void imprimer_normes(TCanevasImpression &c, int X0, int Y0, int H, int V, int droite);

// The two solids of an action within n characters together, for a line that
// must keep its numbers on the sheet: the longer loses its end first, and a
// name cut ends with "…"; names that fit are left whole.
void couper_noms(QString &dequoi, QString &surquoi, int n);

// The figure of the angles teta and phi, its origin O at (X0, Y0).
void imprimer_figure_spherique(TCanevasImpression &c, int X0, int Y0, int H, int V);
