// The entry of a point in two forms at once: coordinates x, y, z and the
// distance OM with the angles teta and phi. Whatever is typed in one form, the
// other is completed as soon as enough is known; a Change discards what
// depended on the old value unless the program itself is writing
// (mise_a_jour_auto or a completion guard). The values live in the editing
// buffer (saisie_x .. saisie_phi). The editor's point panel uses it, and so can
// any panel of six such fields.
#pragma once

#include "plateforme/plateforme.h"
#include "study/variables.h"

#include <functional>

class SaisiePoint {
public:
    struct Champs {
        TEdit *x, *y, *z, *om, *teta, *phi;
        TPanel *panneau;   // takes the focus before a field asked again
    };
    SaisiePoint(TFenetre *fenetre, const Champs &champs) : f_(fenetre), c_(champs) {}

    // Runs when z is left, before its number is read (the editor notes the
    // origin's letter there).
    std::function<void()> avant_z;
    // Runs when z is left, once its number is read and before the other form
    // is completed (the main window's new point is compared with the study's
    // points there).
    std::function<void()> apres_lecture_z;
    // Replaces the convention check on teta and phi (same argument and
    // result), for a panel whose check also moves the focus its own way.
    std::function<bool(const QString &angle)> convention;

    void x_change();
    void y_change();
    void z_change();
    void om_change();
    void teta_change();
    void phi_change();

    void x_exit();
    void y_exit();
    void z_exit();
    void om_exit();
    void teta_exit();
    void phi_exit();

    // teta and z known: x (or z = 0 on the x axis); teta and x known: z; phi
    // and y known: OM.
    void calculer_x();
    void calculer_z();
    void calculer_OM();
    // The convention teta / phi after the angle named ("teta" or "phi") was
    // entered; true when it was broken (the other angle is then discarded).
    bool verifier_convention(const QString &angle);
    // Before the point is stored: with its three coordinates given, a
    // distance or angle left empty (a refused angle, one discarded by the
    // convention) is computed again from them, as leaving z does.
    void completer_polaire();

    const Champs &champs() const { return c_; }

private:
    void coordonnee_exit(TEdit *champ, Extended &v, bool toujours_completer);
    void completer_depuis_coordonnees();
    void angle_exit(bool teta);
    bool angle_refuse(TEdit *champ);
    bool completer_par_x();
    bool completer_par_z();
    void calculer_par_teta(bool vers_x);
    void y_par_OM_phi();
    void incompatible(TEdit *champ);
    void relire(TEdit *champ, Extended &v);

    TFenetre *f_;
    Champs c_;
};

// Shows v in the field: prepared for display, then its display text. v is
// read again after the preparation, so a buffer variable cleaned to 0 shows "0".
void afficher_champ(TEdit *champ, const Extended &v);

// The convention teta / phi on two angle fields and their buffer values, after
// the angle named was entered: a box, the other angle emptied and set to 0,
// the focus on teta. True when it was broken.
bool verifier_convention_angles(TFenetre *f, TEdit *teta, TEdit *phi, Extended &vteta,
                                Extended &vphi, const QString &angle);
