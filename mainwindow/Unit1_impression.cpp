// The 3-D view panel and the print options panel of the main window, and the
// print command that sends the report to the printer. The drawing of the view
// and the layout of the report are in report/.
#include "Unit1.h"

#include "plateforme/messages.h"
#include "report/rapport.h"
#include "report/vue3d.h"
#include "statics/inconnues.h"
#include "study/codec.h"
#include "study/parametres.h"
#include "study/travail.h"
#include "study/variables.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>

namespace {

using dialogues::TIcone;

// The print option that check box i (1..6) mirrors.
bool *option_impression(int i)
{
    bool *options[7] = {nullptr,          &option_intitule, &option_bilan,    &option_composantes,
                        &option_equations, &option_normes,  &option_graphique};
    return options[i];
}

// The student's details go to "nom.dat", which keeps one byte a character: a
// character it cannot hold (in the case the field gives it) would come back
// as "?", so it is refused as it is typed.
bool nom_dat_enregistre(const TEdit *champ, QChar c)
{
    return caractere_enregistrable(champ->casse() == TCasse::majuscules ? c.toUpper() : c);
}

void garder_ce_que_nom_dat_enregistre(const TEdit *champ, QChar &key)
{
    if (key.isNull() || key.unicode() < 32 || nom_dat_enregistre(champ, key))
        return;
    key = QChar();
    messages::caractere_non_enregistrable();
}

// The report is named after its study; a study not yet saved is "essai",
// the name its save proposes.
QString nom_du_rapport()
{
    const QString nom = QFileInfo(nom_fichier_etude).completeBaseName();
    return nom.isEmpty() ? QStringLiteral("essai") : nom;
}

// The main window as the report reads it.
class FenetreRapportForm1 : public FenetreRapport {
public:
    explicit FenetreRapportForm1(TForm1 &f) : f_(f) {}
    QString legende_bilan() const override { return f_.Label2->legende(); }
    QString legende_composantes() const override { return f_.Label32->legende(); }
    QString hint_bilan(int k) const override { return f_.symboles_bilan[k]->hint(); }
    int tag_bilan(int k) const override { return f_.symboles_bilan[k]->Tag; }
    QString hint_composantes(int k) const override { return f_.symboles_composantes[k]->hint(); }
    void titre_equations(const QString &titre) override { f_.Label33->set_legende(titre); }
    QImage image_vue() override { return f_.relire_visu(); }

private:
    TForm1 &f_;
};

} // namespace

void TForm1::Visualiser1Click()
{
    remplir_vue();
    if (nb_actions >= 1) {
        if (!Panel10->isVisible()) {
            effacer_sous_symboles();
            Panel10->setGeometry(10, haut_dernier_symbole() + 90, 600, 380);
            Panel10->show();
            Panel10->raise();
            Label51->move(430, 360);
            charger_tableaux_calcul();
        }
        Label51->setVisible(dessiner_vue(Image2->Canvas(), mode_visu, Panel10->width(), Panel10->height()));
    }
    QApplication::clipboard()->setImage(Image2->image());
}

void TForm1::Image2Click()
{
    mode_visu = mode_visu_suivant(mode_visu);
    Label48->set_legende(legende_mode_visu(mode_visu));
    Visualiser1Click();
}

void TForm1::Imprimer1Click()
{
    remplir_impression();
    // 1. The view with everything.
    mode_visu = visuEnsemble;
    Visualiser1Click();
    mode_visu = visuResultantes;
    // 2.
    chemin_visu = QDir::current().filePath(QStringLiteral("visu.bmp"));
    image_rapport_ = Image2->image().copy();
    // A folder that cannot hold the work files keeps this picture in memory
    // too, as the start said: the report prints it all the same.
    const bool en_memoire = fichiers_de_travail_en_memoire();
    visu_ecrite_ = !en_memoire && image_rapport_.save(chemin_visu, "BMP");
    if (!visu_ecrite_ && !en_memoire)
        dialogues::boite(QStringLiteral("Le fichier \"%1\" ne peut pas être écrit ; le rapport imprimera la vue "
                                        "de l'étude en cours.")
                             .arg(chemin_visu),
                         QStringLiteral("Erreur"), TIcone::erreur);
    // 3.
    for (int i = 1; i <= 6; ++i)
        CheckBox[i]->setChecked(true);
    option_intitule = option_bilan = option_composantes = option_equations = option_normes = option_graphique = true;
    // 4.
    if (Panel10->isVisible())
        Panel10->hide();
    // 5. Without unknowns there are no equations to print, unless the known
    // values are out of equilibrium: solved values kept after a resolution
    // that found them so are never printed as a clean result.
    compter_inconnues();
    if (nb_inconnues == 0 && !sommes_connues_non_nulles()) {
        CheckBox[4]->hide();
        CheckBox[4]->setChecked(false);
        option_equations = false;
        CheckBox[5]->move(CheckBox[5]->x(), 364);
        CheckBox[6]->move(CheckBox[6]->x(), 392);
    } else {
        CheckBox[4]->move(CheckBox[4]->x(), 364);
        CheckBox[4]->setChecked(true);
        CheckBox[4]->show();
        CheckBox[5]->move(CheckBox[5]->x(), 392);
        CheckBox[6]->move(CheckBox[6]->x(), 420);
    }
    // 6.
    Panel6->show();
    Panel6->raise();
    Panel7->show();
    focaliser(Edit1);
    // 7.
    lire_nom();
    lire_param();
    // 8. A value of "param.dat" outside a track bar's range takes the bar's
    // nearest end, so that the units shown are the units printed with.
    Panel11->set_legende(QString::number(facteur_horizontal));
    Panel12->set_legende(QString::number(facteur_vertical));
    TrackBar1->setValue(facteur_horizontal);
    TrackBar2->setValue(facteur_vertical);
    TrackBar1Change();
    TrackBar2Change();
    // 9.
    Edit1->setText(nom_eleve);
    edit2->setText(classe);
    Edit3->setText(numero_tp);
    Edit4->setText(systeme_isole);
    Edit5->setText(objectif_isolement);
}

QImage TForm1::relire_visu()
{
    // The file is read back as the picture of Image2; the report prints the
    // picture of this study, drawn when the panel opened, in every case.
    if (visu_ecrite_) {
        QImage lue;
        if (lire_bmp(chemin_visu, lue))
            Image2->set_image(lue);
        else
            dialogues::boite(QStringLiteral("Le fichier \"%1\" ne peut pas être lu ; le rapport imprime la vue de "
                                            "l'étude en cours.")
                                 .arg(chemin_visu),
                             QStringLiteral("Erreur"), TIcone::erreur);
    }
    return image_rapport_;
}

void TForm1::Configurationdelimpression1Click()
{
    imprimante::dialogue_mise_en_page();
}

void TForm1::Button4Click()
{
    // 1.
    ecrire_param();
    // 2.
    bool une = false;
    for (int i = 1; i <= 6; ++i) {
        *option_impression(i) = CheckBox[i]->isChecked();
        une = une || *option_impression(i);
    }
    // The equations alone of a study that has none would be a blank page.
    if (une && !(option_intitule || option_bilan || option_composantes || option_normes || option_graphique))
        une = equations_a_imprimer();
    if (!une) {
        dialogues::boite(QStringLiteral("Cocher au moins l'une des options !"), QStringLiteral("Rien à imprimer"),
                         TIcone::information);
        return;
    }
    // 3.
    nom_eleve = Edit1->text().left(longueur_eleve);
    numero_tp = Edit3->text().left(longueur_eleve);
    classe = edit2->text().left(longueur_eleve);
    ecrire_nom();
    objectif_isolement = Edit5->text().left(longueur_intitule);
    systeme_isole = Edit4->text().left(longueur_intitule);
    // 4.
    if (!imprimante::dialogue_impression(nom_du_rapport())) {
        Panel6->hide();
        return;
    }
    // 5.
    const QString date = texte_date(date_du_jour());
    imprimante::TImprimante &p = imprimante::Printer();
    if (!p.BeginDoc()) {
        dialogues::boite(p.erreur(), QStringLiteral("Impression"), TIcone::erreur);
        return;
    }
    FenetreRapportForm1 fenetre(*this);
    try {
        imprimer_rapport(p, fenetre, date);
    } catch (...) {
        // No half document: the error box of the command follows.
        p.Abort();
        throw;
    }
    if (!p.EndDoc()) {
        dialogues::boite(p.erreur(), QStringLiteral("Impression"), TIcone::erreur);
        return;
    }
    Panel6->hide();
}

void TForm1::Button5Click()
{
    Panel6->hide();
}

void TForm1::Button5KeyPress(QChar &key)
{
    if (key == QChar(27)) {
        Panel6->hide();
        return;
    }
    // Enter presses the button; any other key goes back to the name.
    if (key == QChar(13))
        return;
    focaliser(Panel6);
    focaliser(Edit1);
    key = QChar();
}

void TForm1::touche_impression(TEdit *champ, QChar &key, QWidget *suivant, int limite)
{
    if (key == QChar(13))
        focaliser(suivant);
    if (key == QChar(27))
        Panel6->hide();
    if (champ->text().size() >= limite) {
        messages::texte_limite(limite);
        key = QChar();
    }
}

void TForm1::collage_impression(TEdit *champ, const QString &texte, int limite)
{
    // The student's details go to "nom.dat": what it cannot store is left
    // out, as typing refuses it, and said once.
    const bool stocke = champ == Edit1 || champ == edit2 || champ == Edit3;
    bool refuse = false;
    QPointer<TEdit> e(champ);
    for (const QChar c : texte.normalized(QString::NormalizationForm_C)) {
        if (!e)
            return;
        if (c.unicode() < 32)
            continue;
        if (stocke && !nom_dat_enregistre(e, c)) {
            if (!refuse)
                messages::caractere_non_enregistrable();
            refuse = true;
            continue;
        }
        // The limit's message once too: the key that meets the full field
        // shows it, and the paste stops there.
        const bool plein = e->text().size() >= limite;
        e->frapper(c);
        if (plein)
            break;
    }
}

void TForm1::Edit1KeyPress(QChar &key)
{
    touche_impression(Edit1, key, edit2, 20);
    garder_ce_que_nom_dat_enregistre(Edit1, key);
    // What names are made of: letters, accented ones too, a space, a hyphen,
    // an apostrophe; and Backspace to mend a typing slip.
    const ushort u = key.unicode();
    if (!key.isNull() && !key.isLetter() && u != ' ' && u != '-' && u != '\'' && u != 0x2019 && u != 8 && u != 13)
        key = QChar();
}

// The class as the teacher writes it ("BTS CPI 1", "1ère STI2D-A"): what
// "nom.dat" stores, in the case it was typed.
void TForm1::edit2KeyPress(QChar &key)
{
    touche_impression(edit2, key, Edit3, 20);
    garder_ce_que_nom_dat_enregistre(edit2, key);
}

void TForm1::Edit3KeyPress(QChar &key)
{
    touche_impression(Edit3, key, Edit4, 20);
    garder_ce_que_nom_dat_enregistre(Edit3, key);
}
void TForm1::Edit4KeyPress(QChar &key) { touche_impression(Edit4, key, Edit5, 40); }
void TForm1::Edit5KeyPress(QChar &key) { touche_impression(Edit5, key, CheckBox[1], 60); }

void TForm1::CheckBoxClick(int i)
{
    if (i >= 1 && i <= 6)
        *option_impression(i) = CheckBox[i]->isChecked();
}

void TForm1::CheckBoxKeyPress(QChar &key)
{
    if (key == QChar(27))
        Panel6->hide();
}

void TForm1::CheckBox1Click() { CheckBoxClick(1); }
void TForm1::CheckBox2Click() { CheckBoxClick(2); }
void TForm1::CheckBox3Click() { CheckBoxClick(3); }
void TForm1::CheckBox4Click() { CheckBoxClick(4); }
void TForm1::CheckBox5Click() { CheckBoxClick(5); }
void TForm1::CheckBox6Click() { CheckBoxClick(6); }
void TForm1::CheckBox1KeyPress(QChar &key) { CheckBoxKeyPress(key); }
void TForm1::CheckBox2KeyPress(QChar &key) { CheckBoxKeyPress(key); }
void TForm1::CheckBox3KeyPress(QChar &key) { CheckBoxKeyPress(key); }
void TForm1::CheckBox4KeyPress(QChar &key) { CheckBoxKeyPress(key); }
void TForm1::CheckBox5KeyPress(QChar &key) { CheckBoxKeyPress(key); }
void TForm1::CheckBox6KeyPress(QChar &key) { CheckBoxKeyPress(key); }

void TForm1::TrackBar1Change()
{
    facteur_horizontal = TrackBar1->value();
    Panel11->set_legende(QString::number(facteur_horizontal));
}

void TForm1::TrackBar2Change()
{
    facteur_vertical = TrackBar2->value();
    Panel12->set_legende(QString::number(facteur_vertical));
}
