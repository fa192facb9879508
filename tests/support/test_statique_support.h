// Support of the statics tests: a recording text surface, scripted questions,
// a stand-in for the main window and a small study builder.
#pragma once

#include "statics/equations.h"
#include "statics/surface.h"
#include "study/fichiers.h"
#include "study/variables.h"
#include "tests/support/impression.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <vector>

// Every text written, in order.
struct Trace {
    int x, y;
    QString texte;
    std::uint32_t couleur;
};

class SurfaceEnregistree : public SurfaceTexte {
public:
    std::vector<Trace> traces;
    int taille_police = 0;
    std::uint32_t couleur_courante = 0x123456;

    void ecrire(int x, int y, const QString &texte, std::uint32_t couleur) override
    {
        traces.push_back({x, y, texte, couleur});
        couleur_courante = couleur;
    }
    void choisir_couleur(std::uint32_t couleur) override { couleur_courante = couleur; }
    void police(int taille) override { taille_police = taille; }

    // The characters drawn one by one at row y, in x order.
    QString caracteres(int y) const
    {
        std::vector<const Trace *> t;
        for (const Trace &r : traces)
            if (r.y == y && r.texte.size() == 1)
                t.push_back(&r);
        std::stable_sort(t.begin(), t.end(), [](auto a, auto b) { return a->x < b->x; });
        QString s;
        for (const Trace *r : t)
            s += r->texte;
        return s;
    }
    // The longer texts drawn at row y, in the order written.
    QStringList textes(int y) const
    {
        QStringList l;
        for (const Trace &r : traces)
            if (r.y == y && r.texte.size() > 1)
                l << r.texte;
        return l;
    }
    // The rows written, top to bottom.
    std::vector<int> rangees() const
    {
        std::vector<int> r;
        for (const Trace &t : traces)
            if (std::find(r.begin(), r.end(), t.y) == r.end())
                r.push_back(t.y);
        std::sort(r.begin(), r.end());
        return r;
    }
    const Trace *trouver(const QString &texte) const
    {
        for (const Trace &t : traces)
            if (t.texte == texte)
                return &t;
        return nullptr;
    }
    int compter(const QString &texte) const
    {
        return int(std::count_if(traces.begin(), traces.end(),
                                 [&](const Trace &t) { return t.texte == texte; }));
    }
};

class QuestionsScriptees : public QuestionsUtilisateur {
public:
    std::deque<bool> reponses;
    QStringList posees, avertissements;

    bool demander(const QString &question) override
    {
        posees << question;
        if (reponses.empty()) {
            ADD_FAILURE() << "question inattendue : " << question.toStdString();
            return false;
        }
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
    void avertir(const QString &texte) override { avertissements << texte; }
};

class FenetreTest : public FenetreEquations {
public:
    int gauche = 0, haut = 100;
    QString titre;
    int gauche_fenetre() const override { return gauche; }
    int haut_dernier_symbole() const override { return haut; }
    void montrer_titre(const QString &t) override { titre = t; }
};

// An action as the editor leaves it: every text given; a component text that
// begins with its letter is an unknown (value 0, flag set), the others are
// numbers with a decimal comma.
struct ActionTest {
    QString point;
    QString x, y, z;
    QString X, Y, Z, L, M, N;
    QString tetaR = {}, phiR = {};
    QString dequoi = QStringLiteral("sol"), surquoi = QStringLiteral("poutre");
};

inline Extended nombre_test(const QString &t)
{
    QString s = t;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? Extended(v) : 0;
}

inline void poser_action(int k, const ActionTest &a)
{
    lettre_localisation[k] = a.point;
    lettre_point_reduction[k] = a.point;
    nom_dequoi[k] = a.dequoi;
    nom_surquoi[k] = a.surquoi;
    commentaire_action[k].clear();
    textes_action[k] = {};
    valeurs_action[k] = {};
    const std::pair<TGrandeur, QString> champs[] = {
        {grx, a.x}, {gry, a.y}, {grz, a.z}, {grX, a.X}, {grY, a.Y}, {grZ, a.Z},
        {grL, a.L}, {grM, a.M}, {grN, a.N}, {grTetaR, a.tetaR}, {grPhiR, a.phiR},
    };
    for (const auto &[g, t] : champs) {
        textes_action[k][g] = t;
        valeurs_action[k][g] = nombre_test(t);
    }
    TInconnuesComposante *drapeaux[] = {&inconnue_X, &inconnue_Y, &inconnue_Z,
                                        &inconnue_L, &inconnue_M, &inconnue_N};
    const char lettres[] = "XYZLMN";
    for (int i = 0; i < 6; ++i) {
        const TGrandeur g = TGrandeur(grX + i);
        (*drapeaux[i])[k] = textes_action[k][g].startsWith(QLatin1Char(lettres[i]));
    }
}

// The study made of these actions, slots 1..n, written to "memo" as the editor
// leaves it.
inline void poser_etude(std::initializer_list<ActionTest> actions)
{
    int k = 0;
    for (const ActionTest &a : actions)
        poser_action(++k, a);
    nb_actions = std::uint8_t(k);
    ecrire_memo();
}

// Fresh shared data with the program's first values.
class EtudeStatique : public ::testing::Test {
protected:
    void SetUp() override
    {
        initialiser_variables();
        tolerance = 1e-6L;
        precision_affichage = 1;
        lettre_origine = QStringLiteral("O");
        creer_memo();
    }
};
