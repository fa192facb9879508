// The change of reduction point of an action: the right click on its symbol,
// the current point in Panel3, the new point typed in nouveau_point2 and the
// six fields of Panel4 (which also serve another point of the P.F.S and of the
// regroup), the action moved to that point shown as kinovar211, and
// "Valider la modification". The six fields are one point entry, the editor's,
// and pass the editor's key filter.
#include "Unit1.h"

#include "editor/Unit2_filtres.h"
#include "editor/saisie_point.h"
#include "plateforme/messages.h"
#include "statics/outils.h"
#include "statics/transport.h"
#include "study/affichage.h"
#include "study/variables.h"

#include <cmath>

namespace {

const TGrandeur grandeurs_point[6] = {grx, gry, grz, grOM, grTeta, grPhi};

constexpr TColor couleur_legende = 0xD200D2;

// A field counts as filled only when its text is a number: a lone "-" being
// typed, or any text that is not a number, counts as empty.
bool nombre_dans(const TEdit *e, Extended &v)
{
    return lire_nombre(e->text(), v);
}
bool est_nombre(const TEdit *e)
{
    Extended v;
    return nombre_dans(e, v);
}

QString premiere_lettre(const QString &t)
{
    return t.left(1);
}

} // namespace

void TForm1::brancher_changement_point()
{
    nouveau_point_ = std::make_shared<SaisiePoint>(
        this, SaisiePoint::Champs{xpc, ypc, zpc, ompc, tetapc, phipc, Panel3});
    // The point just typed is compared with the study's points once z is read.
    nouveau_point_->apres_lecture_z = [this] {
        reconnaitre_point_connu();
        noter_lettre_origine();
    };
    nouveau_point_->convention = [this](const QString &a) { return verifier_convention_nouveau_point(a); };

    struct Champ {
        TEdit *e;
        void (TForm1::*touche)(QChar &);
        void (TForm1::*bas)(int &, Qt::KeyboardModifiers);
        void (TForm1::*change)();
        void (TForm1::*sortie)();
        int limite;
        bool signe;
    };
    const Champ champs[6] = {
        {xpc, &TForm1::xpcKeyPress, &TForm1::xpcKeyDown, &TForm1::xpcChange, &TForm1::xpcExit, 12, true},
        {ypc, &TForm1::ypcKeyPress, &TForm1::ypcKeyDown, &TForm1::ypcChange, &TForm1::ypcExit, 12, true},
        {zpc, &TForm1::zpcKeyPress, &TForm1::zpcKeyDown, &TForm1::zpcChange, &TForm1::zpcExit, 12, true},
        {ompc, &TForm1::ompcKeyPress, &TForm1::ompcKeyDown, &TForm1::ompcChange, &TForm1::ompcExit, 8, false},
        {tetapc, &TForm1::tetapcKeyPress, &TForm1::tetapcKeyDown, &TForm1::tetapcChange, &TForm1::tetapcExit, 8,
         true},
        {phipc, &TForm1::phipcKeyPress, &TForm1::phipcKeyDown, &TForm1::phipcChange, &TForm1::phipcExit, 8, true},
    };
    for (const Champ &c : champs) {
        TEdit *e = c.e;
        e->OnKeyPress = [this, f = c.touche](QChar &k) { (this->*f)(k); };
        e->OnKeyDown = [this, f = c.bas](int &k, Qt::KeyboardModifiers m) { (this->*f)(k, m); };
        e->OnChange = [this, f = c.change] { (this->*f)(); };
        e->OnExit = [this, f = c.sortie] { (this->*f)(); };
        // A paste goes in only when typing could have given the same text.
        const GenreFiltre genre = c.signe ? GenreFiltre::nombre_signe : GenreFiltre::nombre_non_signe;
        e->OnColler = [e, genre, limite = c.limite](QString &t) {
            QString a_inserer;
            if (!collage_accepte(genre, limite, etat_filtre(e), t, &a_inserer))
                return false;
            t = a_inserer;
            return true;
        };
    }
    nouveau_point2->OnKeyPress = [this](QChar &k) { nouveau_point2KeyPress(k); };
    nouveau_point2->OnKeyDown = [this](int &k, Qt::KeyboardModifiers m) { nouveau_point2KeyDown(k, m); };
    nouveau_point2->OnChange = [this] { nouveau_point2Change(); };
    nouveau_point2->OnExit = [this] { nouveau_point2Exit(); };
    // A pasted letter is taken as if typed; anything else is refused.
    nouveau_point2->OnColler = [this](QString &t) {
        const QString s = t.trimmed();
        if (s.size() == 1 && est_lettre(s[0]))
            nouveau_point2->frapper(s[0]);
        return false;
    };
    Panel3->OnClick = [this] { Panel3Click(); };
    Panel4->OnClick = [this] { Panel4Click(); };
}

// ---- start of the change -----------------------------------------------------

void TForm1::FormMouseDown(QObject *sender, TBoutonSouris bouton, int, int)
{
    if (bouton != TBoutonSouris::mbRight || mode_changement_point)
        return;
    // Panel4 is taken while another point or a set of actions is being chosen.
    if (mode_autre_point || mode_pfs || mode_regroupement_actions || mode_regroupement_point)
        return;
    int k = 0;
    for (int i = 1; i <= std::min(int(nb_actions), nb_actions_maxi); ++i)
        if (sender == symboles_bilan[i] || sender == symboles_composantes[i])
            k = i;
    action_choisie = 0;
    if (k == 0)
        return;
    finir_echelle_sous_le_clic();
    action_choisie = k;
    if (Panel10->isVisible())
        Panel10->hide();
    debuter_changement_point();
}

void TForm1::debuter_changement_point()
{
    const int k = action_choisie;
    if (k < 1 || k > nb_actions)
        return;
    // 1, 2.
    symboles_composantes[emplacement_transport]->Tag = emplacement_transport;
    mode_changement_point = true;
    Label31->set_legende(QStringLiteral("?"));
    Label44->set_legende(QStringLiteral("?"));
    lettre_nouveau_point = QStringLiteral("?");
    // 3.
    Panel3->move(20, 194);
    Panel4->move(Panel3->width() + 285, 194);
    // 4.
    for (TEdit *e : {xpc, ypc, zpc, ompc, tetapc, phipc, nouveau_point2})
        e->setText(QString());
    coordonnees_point_calculees = coordonnee_y_calculee = point_complete_par_x = point_complete_par_z = false;
    // 5.
    Label16->set_legende(lettre_point_reduction[k]);
    const std::array<TEdit *, 6> actuels = {xpt, ypt, zpt, ompt, tetapt, phipt};
    for (int i = 0; i < 6; ++i)
        actuels[i]->setText(afficher_valeur(valeurs_action[k][grandeurs_point[i]]));
    // 6. The navy frame round both panels, filled inside, and the figure's frame.
    TCanevas &c = Image1->Canvas();
    c.Pen.Color = clNavy;
    c.Pen.Style = psSolid;
    const QRect cadre = cadre_changement_point();
    c.Rectangle(cadre.left(), cadre.top(), cadre.right(), cadre.bottom());
    remplir_zone(Panel3->x() + Panel3->width() / 2, Panel3->y() + Panel3->height() / 2, 22, 16, cadre);
    c.Pen.Color = clBlack;
    c.Rectangle(195, Panel3->y(), 440, 410);
    // 7.
    nouveau_point1->move(225, 415);
    nouveau_point2->move(340, 415);
    dessiner_figure_spherique(300, 320);
    // 8.
    for (QWidget *w : std::initializer_list<QWidget *>{Panel3, Panel4, nouveau_point1, nouveau_point2}) {
        w->show();
        w->raise();
    }
    Label12->move(Panel3->x() + Panel3->width() + 10, Panel3->y() + Panel3->height() - Panel5->height() + 15);
    Label12->show();
    focaliser(nouveau_point2);
}

void TForm1::Depointderductional1Click()
{
    dialogues::message(QStringLiteral("Cliquer ( bouton droit ) l'action que vous souhaitez modifier"));
    if (Panel10->isVisible())
        Panel10->hide();
}

// ---- the letter of the new point ---------------------------------------------

QPoint TForm1::origine_figure(int x0, int y0) const
{
    return mode_autre_point ? QPoint(180, 130) : QPoint(x0, y0);
}

void TForm1::lettre_figure_generique()
{
    const QPoint o = origine_figure(300, 320);
    const QString O = lettre_origine;
    TCanevas &c = Image1->Canvas();
    c.Font.Color = clBlue;
    Label22->set_legende(O + QStringLiteral("M ="));
    Label44->set_legende(QStringLiteral("?"));
    c.Font.Color = couleur_legende;
    c.TextOut(o.x() + 60, o.y() - 75, QStringLiteral(" = ( ") + O + QStringLiteral("y , ") + O + QStringLiteral("M )"));
    c.Font.Color = clBlue;
    c.TextOut(o.x() + 35, o.y() - 50, QStringLiteral("M"));
}

void TForm1::lettre_figure(const QString &k)
{
    const QPoint o = origine_figure(300, 320);
    const QString O = lettre_origine;
    TCanevas &c = Image1->Canvas();
    // The generic labels are erased by writing them again in the background.
    c.Font.Color = clBtnHighlight;
    c.TextOut(o.x() + 35, o.y() - 50, QStringLiteral("M"));
    c.TextOut(o.x() + 60, o.y() - 75, QStringLiteral(" = ( ") + O + QStringLiteral("y , ") + O + QStringLiteral("M )"));
    c.Font.Color = clBlue;
    c.TextOut(o.x() + 35, o.y() - 50, k);
    c.Font.Color = couleur_legende;
    c.TextOut(o.x() + 60, o.y() - 75, QStringLiteral(" = ( ") + O + QStringLiteral("y , ") + O + k + QStringLiteral(" )"));
    Label22->set_legende(O + k + QStringLiteral(" ="));
    Label31->set_legende(k);
    c.Font.Color = clBlue;
}

void TForm1::nouveau_point2KeyPress(QChar &key)
{
    // Copy and paste go on to the field (a paste passes its own test); Esc
    // has been handled by KeyDown.
    if (key.unicode() == 3 || key.unicode() == 22)
        return;
    if (key == touche_echap) {
        key = QChar();
        return;
    }
    // 1.
    const QChar k = key.toUpper();
    const bool lettre = est_lettre(k);
    // 2. The new letter replaces the old one.
    if (lettre) {
        nouveau_point2->setText(QString());
        Label44->set_legende(QString());
    }
    // 3.
    if (!lettre && k != touche_entree) {
        key = QChar();
        return;
    }
    // 4.
    if (lettre && lettre_est_reservee(k)) {
        key = QChar();
        lettre_figure_generique();
        dialogues::boite(QStringLiteral("Lettre réservée !"), QStringLiteral(" Entrer une autre lettre "),
                         dialogues::TIcone::information);
        return;
    }
    // 5.
    if (lettre) {
        key = k;
        if (QString(k) != premiere_lettre(lettre_origine)) {
            Label44->set_legende(QString(k));
            Image1Click();
            lettre_figure(QString(k));
        }
        return;
    }
    // 6. Enter.
    key = QChar();
    focaliser(xpc);
}

void TForm1::nouveau_point2KeyDown(int &key, Qt::KeyboardModifiers)
{
    if (key != VK_ESCAPE)
        return;
    key = 0;
    nouveau_point2->setText(QStringLiteral("?"));
    sortir_par_echap_du_point();
}

// A command that starts something else first leaves a change of reduction
// point under way, as an Esc from the new point's fields would.
void TForm1::quitter_changement_point()
{
    if (!mode_changement_point)
        return;
    nouveau_point2->setText(QStringLiteral("?"));
    sortir_par_echap_du_point();
}

void TForm1::sortir_par_echap_du_point()
{
    focaliser(Panel4);
    focaliser(xpc);
    envoyer_echap();
}

void TForm1::nouveau_point2Change()
{
    for (TEdit *e : {xpc, ypc, zpc, ompc, tetapc, phipc})
        e->setText(QString());
}

void TForm1::nouveau_point2Exit()
{
    // "quitter la procédure" leaves whatever the letter is: nothing to check.
    const QWidget *vers = destination_focus();
    if (mode_changement_point && vers == Button3)
        return;
    // 1, 2.
    reprendre_point_connu();
    refuser_point_actuel();
    noter_coordonnees();
    // 3. A point validated by a button (another point's "Valider", the
    // change's "Valider la modification") is left for that button: the focus
    // goes where the user sends it, so that the click acts at once, and an
    // empty letter gets the button's "Données incomplètes".
    const bool guider = !mode_autre_point && vers != Button2;
    if (!nouveau_point2->text().isEmpty()) {
        lettre_nouveau_point = premiere_lettre(nouveau_point2->text());
        if (guider)
            focaliser(xpc);
        transporter_action();
    } else {
        if (guider)
            focaliser(nouveau_point2);
        for (TEdit *e : {xpc, ypc, zpc, ompc, tetapc, phipc})
            e->setText(QString());
    }
}

void TForm1::reprendre_point_connu()
{
    const std::array<TEdit *, 6> champs = {xpc, ypc, zpc, ompc, tetapc, phipc};
    for (int i = 1; i <= nb_actions; ++i) {
        if (lettre_point_reduction[i] != nouveau_point2->text())
            continue;
        for (int j = 0; j < 6; ++j)
            champs[j]->setText(textes_action[i][grandeurs_point[j]]);
        for (TGrandeur g : grandeurs_point)
            *variable_saisie(g) = valeurs_action[i][g];
    }
}

void TForm1::refuser_point_actuel()
{
    if (mode_autre_point)
        return;
    if (nouveau_point2->text().isEmpty() || !est_nombre(xpc) || !est_nombre(ypc) || !est_nombre(zpc))
        return;
    const int k = action_choisie;
    if (k < 1 || k > nb_actions)
        return;
    const TValeursAction &v = valeurs_action[k];
    if (saisie_x != v[grx] || saisie_y != v[gry] || saisie_z != v[grz])
        return;
    dialogues::confirmer(QStringLiteral("C'est votre point de calcul !!"), dialogues::TIcone::information,
                         {dialogues::TReponse::oui}, dialogues::TReponse::oui, QPoint(180, 232));
    for (TEdit *e : {xpc, ypc, zpc, ompc, tetapc, phipc})
        e->setText(QString());
    focaliser(nouveau_point2);
}

void TForm1::reconnaitre_point_connu()
{
    // Only a point typed whole: the buffer may still hold an older point.
    if (!est_nombre(xpc) || !est_nombre(ypc) || !est_nombre(zpc))
        return;
    for (int i = 1; i <= nb_actions; ++i) {
        const QString lettre = lettre_point_reduction[i];
        if (lettre == nouveau_point2->text())
            continue;
        const TValeursAction &v = valeurs_action[i];
        if (v[grx] != saisie_x || v[gry] != saisie_y || v[grz] != saisie_z)
            continue;
        dialogues::confirmer(QStringLiteral("Ce point est connu et nommé ") + lettre,
                             dialogues::TIcone::information, {dialogues::TReponse::oui}, dialogues::TReponse::oui,
                             QPoint(180, 232));
        nouveau_point2->setText(lettre);
        lettre_nouveau_point = premiere_lettre(lettre);
        xpc->setText(afficher_valeur(saisie_x));
        ypc->setText(afficher_valeur(saisie_y));
        zpc->setText(afficher_valeur(saisie_z));
    }
}

void TForm1::noter_lettre_origine()
{
    if (xpc->text() == QLatin1String("0") && ypc->text() == QLatin1String("0") && zpc->text() == QLatin1String("0")
        && !nouveau_point2->text().isEmpty()) {
        lettre_origine = premiere_lettre(nouveau_point2->text());
        Label44->set_legende(QStringLiteral("M"));
        dessiner_figure_spherique(300, 320);
    } else if (lettre_origine != lettre_origine_etude()) {
        // The point has left (0, 0, 0): the origin is the study's again, and
        // the figure writes the point's own letter.
        lettre_origine = lettre_origine_etude();
        Label44->set_legende(nouveau_point2->text().isEmpty() ? QStringLiteral("?")
                                                              : premiere_lettre(nouveau_point2->text()));
        dessiner_figure_spherique(300, 320);
    }
}

// ---- the six number fields ---------------------------------------------------

void TForm1::touche_nombre_point(TEdit *champ, QChar &key)
{
    struct Regle {
        TEdit *champ, *suivant;
        int limite;
        bool signe;
    };
    const Regle regles[6] = {
        {xpc, ypc, 12, true},    {ypc, zpc, 12, true},    {zpc, ompc, 12, true},
        {ompc, tetapc, 8, false}, {tetapc, phipc, 8, true}, {phipc, nouveau_point2, 8, true},
    };
    const Regle *r = nullptr;
    for (const Regle &x : regles)
        if (x.champ == champ)
            r = &x;
    if (!r)
        return;
    // Esc has been handled by KeyDown; copy and paste go on to the field.
    if (key == touche_echap) {
        key = QChar();
        return;
    }
    if (key.unicode() == 3 || key.unicode() == 22)
        return;
    const ChampFiltre etat = etat_filtre(champ);
    if (key == touche_entree)
        focaliser(r->suivant);
    const ReponseFiltre v = filtrer_touche(r->signe ? GenreFiltre::nombre_signe : GenreFiltre::nombre_non_signe,
                                           r->limite, etat, key);
    if (v.trop_long)
        dialogues::message(QStringLiteral("Pas plus de %1 chiffres").arg(r->limite));
    appliquer_verdict(v, champ, key);
}

void TForm1::echap_nombre_point(int &key)
{
    if (key != VK_ESCAPE)
        return;
    key = 0;
    // The field's Exit runs first.
    focaliser(Panel3);
    envoyer_echap();
}

void TForm1::xpcKeyPress(QChar &key) { touche_nombre_point(xpc, key); }
void TForm1::ypcKeyPress(QChar &key) { touche_nombre_point(ypc, key); }
void TForm1::zpcKeyPress(QChar &key) { touche_nombre_point(zpc, key); }
void TForm1::ompcKeyPress(QChar &key) { touche_nombre_point(ompc, key); }
void TForm1::tetapcKeyPress(QChar &key) { touche_nombre_point(tetapc, key); }
void TForm1::phipcKeyPress(QChar &key) { touche_nombre_point(phipc, key); }

void TForm1::xpcKeyDown(int &key, Qt::KeyboardModifiers) { echap_nombre_point(key); }
void TForm1::ypcKeyDown(int &key, Qt::KeyboardModifiers) { echap_nombre_point(key); }
void TForm1::zpcKeyDown(int &key, Qt::KeyboardModifiers) { echap_nombre_point(key); }
void TForm1::ompcKeyDown(int &key, Qt::KeyboardModifiers) { echap_nombre_point(key); }
void TForm1::tetapcKeyDown(int &key, Qt::KeyboardModifiers) { echap_nombre_point(key); }
void TForm1::phipcKeyDown(int &key, Qt::KeyboardModifiers) { echap_nombre_point(key); }

void TForm1::xpcChange() { nouveau_point_->x_change(); }
void TForm1::ypcChange() { nouveau_point_->y_change(); }
void TForm1::zpcChange() { nouveau_point_->z_change(); }
void TForm1::ompcChange() { nouveau_point_->om_change(); }
void TForm1::tetapcChange() { nouveau_point_->teta_change(); }
void TForm1::phipcChange() { nouveau_point_->phi_change(); }

void TForm1::xpcExit()
{
    nouveau_point_->x_exit();
    saisie_modifiee = false;
    refuser_point_actuel();
    transporter_action();
    noter_coordonnees();
}

void TForm1::ypcExit()
{
    nouveau_point_->y_exit();
    saisie_modifiee = false;
    refuser_point_actuel();
    transporter_action();
    noter_coordonnees();
}

void TForm1::zpcExit()
{
    // The study's points are recognised and the origin's letter noted between
    // the reading of z and the completion (apres_lecture_z).
    nouveau_point_->z_exit();
    saisie_modifiee = false;
    refuser_point_actuel();
    transporter_action();
    noter_coordonnees();
}

void TForm1::ompcExit()
{
    nouveau_point_->om_exit();
    saisie_modifiee = false;
    transporter_action();
    noter_coordonnees();
}

void TForm1::tetapcExit()
{
    // An angle refused (360 or more) or unreadable is emptied and not used:
    // the buffer keeps the angle it held before.
    const bool rempli_avant = saisie_modifiee && !tetapc->text().isEmpty();
    const Extended avant = saisie_teta;
    nouveau_point_->teta_exit();
    if (rempli_avant && tetapc->text().isEmpty())
        saisie_teta = avant;
    saisie_modifiee = false;
    transporter_action();
    noter_coordonnees();
}

void TForm1::phipcExit()
{
    const bool rempli_avant = saisie_modifiee && !phipc->text().isEmpty();
    const Extended avant = saisie_phi;
    nouveau_point_->phi_exit();
    if (rempli_avant && phipc->text().isEmpty())
        saisie_phi = avant;
    saisie_modifiee = false;
    transporter_action();
    noter_coordonnees();
}

QRect TForm1::cadre_changement_point() const
{
    return QRect(QPoint(10, Panel3->y() - 10),
                 QPoint(Panel4->x() + Panel4->width() + 10, Panel4->y() + Panel4->height() + 10));
}

void TForm1::noter_coordonnees()
{
    const std::array<TEdit *, 6> champs = {xpc, ypc, zpc, ompc, tetapc, phipc};
    for (std::size_t i = 0; i < 6; ++i)
        coordonnees_notees_[i] = {champs[i]->text(), *variable_saisie(grandeurs_point[i])};
}

bool TForm1::coordonnee_du_champ(int i, Extended &v) const
{
    const std::array<const TEdit *, 6> champs = {xpc, ypc, zpc, ompc, tetapc, phipc};
    const TEdit *e = champs[std::size_t(i)];
    Extended lu;
    if (!lire_nombre(e->text(), lu))
        return false;
    const CoordonneeNotee &n = coordonnees_notees_[std::size_t(i)];
    v = e->text() == n.texte ? n.valeur : lu;
    return true;
}

void TForm1::reprendre_point_des_champs()
{
    for (int i = 0; i < 6; ++i) {
        Extended v;
        if (coordonnee_du_champ(i, v))
            *variable_saisie(grandeurs_point[i]) = v;
    }
    noter_coordonnees();
}

void TForm1::calculer_x_nouveau_point() { nouveau_point_->calculer_x(); }
void TForm1::calculer_z_nouveau_point() { nouveau_point_->calculer_z(); }
void TForm1::calculer_OM_nouveau_point() { nouveau_point_->calculer_OM(); }

bool TForm1::verifier_convention_nouveau_point(const QString &angle)
{
    if (tetapc->text().isEmpty() || phipc->text().isEmpty())
        return false;
    const bool rompue = verifier_convention_angles(this, tetapc, phipc, saisie_teta, saisie_phi, angle);
    // Then on as Enter goes: from teta to phi, from OM to teta.
    QChar entree = touche_entree;
    if (angle == QLatin1String("teta"))
        tetapcKeyPress(entree);
    else
        ompcKeyPress(entree);
    return rompue;
}

// ---- the moved action --------------------------------------------------------

void TForm1::transporter_action()
{
    const bool coordonnees = est_nombre(xpc) && est_nombre(ypc) && est_nombre(zpc);
    const ResultatTransport r = ::transporter_action(coordonnees);
    Tkinovar2 *t = symboles_composantes[emplacement_transport];
    if (r == transport_suspendu)
        return;
    if (r == transport_incomplet) {
        t->hide();
        Panel5->hide();
        return;
    }
    // Centred between the two panels, under the letter of the new point.
    t->Tag = emplacement_transport;
    const int largeur = 7 * (largeur_R + largeur_M) + 78;
    t->resize(largeur, t->height());
    t->set_hint(indication_symbole_transport());
    const int droite3 = Panel3->x() + Panel3->width();
    t->move(std::abs(droite3 + (Panel4->x() - droite3 - largeur) / 2), nouveau_point1->y() + 33);
    t->show();
    t->raise();
    if (r == transport_complet) {
        Panel5->move(Panel3->x() + Panel3->width() + 3, Panel3->y() + Panel3->height() - Panel5->height());
        Panel5->show();
        Panel5->raise();
        Label12->raise();   // the title reads over the panel
    } else {
        Panel5->hide();
    }
}

void TForm1::Button2Click()
{
    const int k = action_choisie;
    // The move offered is the one of the point the fields show: once the
    // letter is emptied (its fields with it), there is no point to move to.
    const QString lettre = nouveau_point2->text();
    if (lettre.isEmpty() || !est_lettre(lettre[0]) || !est_nombre(xpc) || !est_nombre(ypc) || !est_nombre(zpc)) {
        dialogues::boite(QStringLiteral("Le point ainsi que ses coordonnées x,y et z doivent être précisés"),
                         QStringLiteral("Données incomplètes !"), dialogues::TIcone::information);
        transporter_action();
        focaliser(lettre.isEmpty() || !est_lettre(lettre[0]) ? static_cast<QWidget *>(nouveau_point2) : xpc);
        return;
    }
    // A letter names one point: another action's point of the new letter at
    // other coordinates would make the unknowns' names ambiguous. The change
    // stays open for another letter or other coordinates.
    const int t = emplacement_transport;
    for (int i = 1; i <= std::min(int(nb_actions), nb_actions_maxi); ++i)
        if (i != k && lettre_point_reduction[i] == lettre_point_reduction[t]
            && (textes_action[i][grx] != textes_action[t][grx] || textes_action[i][gry] != textes_action[t][gry]
                || textes_action[i][grz] != textes_action[t][grz])) {
            messages::point_deja_utilise();
            return;
        }
    // Only into the action moved, while it still exists.
    if (valider_modification())
        symboles_bilan[k]->set_hint(hint_bilan(k));
    envoyer_echap();
}

void TForm1::Button3Click()
{
    envoyer_echap();
}
