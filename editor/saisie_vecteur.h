// The entry of a vector of the action in two forms at once: its components
// (a, b, c) and its norm with the angles teta and phi. The resultant (X, Y, Z)
// and the moment (L, M, N) are the same entry over their own six fields,
// buffer values and guards; the moment differs in three small ways (its norm
// and angles mark the entry on every change, leaving L = 0 with N unknown
// gives teta 0, and the completions by teta and by the axial component
// rewrite the angle they used).
//
// A Change marks the entry as changed and empties what depended on the old
// value, unless the program itself is writing (mise_a_jour_auto or a guard);
// an Exit reads the number, shows it again and completes the other form. An
// empty component is an unknown, named by its letter and the reduction
// point's letter, in red.
#pragma once

#include "plateforme/plateforme.h"
#include "study/variables.h"

class SaisieVecteur {
public:
    struct Champs {
        TEdit *a, *b, *c, *n, *teta, *phi;
        TPanel *panneau;   // takes the focus before a field asked again
    };
    struct Valeurs {
        Extended &a, &b, &c, &n, &teta, &phi;
    };
    struct Gardes {
        bool &composantes_calculees;   // components computed from norm and angles
        bool &b_calculee;              // b computed from the norm and phi
        bool &complete_par_a;
        bool &complete_par_c;
        bool &teta_sur_axe;
    };
    struct Conversions {
        void (*norme_angles)();
        void (*teta)();
        void (*composantes)();
        bool (*completer_par_a)();
        bool (*completer_par_c)();
    };

    SaisieVecteur(TFenetre *fenetre, TEdit *pointr, const Champs &champs, const QString &lettres,
                  const Valeurs &valeurs, const Gardes &gardes, const Conversions &conversions,
                  bool moment);

    // i: 0 for a, 1 for b, 2 for c.
    void composante_change(int i);
    void norme_angle_change(TEdit *champ);
    void composante_exit(int i);
    void norme_exit();
    void teta_exit();
    void phi_exit();

    // Completions when the norm is not given; a known component whose sign
    // teta contradicts refuses teta (emptied, asked again).
    void calculer_a_par_teta();
    void calculer_c_par_teta();
    // False when the norm would come out negative (refused, phi emptied).
    bool calculer_norme_par_b();
    // b unknown beside a and c given, the norm given without phi: b and phi
    // from the norm. False when the norm is below the length of (a, c).
    bool completer_b_par_norme();
    // The axis rules, after teta or phi was entered.
    void regle_axes_teta();
    void regle_axes_phi();

    // Delete in one of the six fields: the field emptied as a user's change,
    // and for a norm or an angle the components that depended on it named.
    void effacer(TEdit *champ);

    // The completion before the action is stored, from the buffer's values;
    // false when the values given are inconsistent (the user is told).
    bool completer();

    // The component is not given: its field is empty or names an unknown.
    bool inconnue(int i) const;
    // Names the empty components.
    void nommer_vides();
    // The buffer value of every unknown component, and of every norm or angle
    // that is not given, becomes 0.
    void zero_non_donnes();
    // A norm given beside a component still unknown fixes nothing (nothing
    // reads it, and the resolution would write another): it is emptied.
    // True when it was.
    bool retirer_norme_inutile();

    TEdit *composante(int i) const;
    QChar lettre(int i) const { return lettres_[i]; }
    const Champs &champs() const { return c_; }

private:
    Extended &valeur(int i) const;
    bool connue(int i) const { return !inconnue(i); }
    bool libre(int i) const;
    bool commence_par_lettre(int i) const;
    void nommer(int i);
    void zero(int i);
    void colorer(int i);
    void afficher_composantes(std::initializer_list<int> ordre);
    void b_par_norme_phi();
    bool completer_par(bool par_a);
    void calculer_par_teta(bool vers_a);
    // What leaving the norm or phi does when the entry changed; a refusal
    // ends it early.
    void norme_sortie_modifiee();
    void phi_sortie_modifiee();
    void incompatible(TEdit *champ);
    // The norm given is smaller than a given component: no angle fits.
    bool norme_trop_petite() const;
    // Reads the field into v and shows it again; false when it is no number
    // (the field is then emptied).
    bool relire(TEdit *champ, Extended &v);
    void lire_angle(TEdit *champ, Extended &v);
    bool angle_refuse(TEdit *champ);
    bool verifier_convention(const QString &angle);
    void rappeler_angle(TEdit *champ, const Extended &v);

    TFenetre *f_;
    TEdit *pointr_;
    Champs c_;
    QString lettres_;
    Valeurs v_;
    Gardes g_;
    Conversions conv_;
    bool moment_;
};
