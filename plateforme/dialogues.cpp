/*
 * Turns each request for a dialog into a TDemande, then either hands it to the current TScenario
 * or shows a real Qt dialog. Boxes, plain messages and confirmations make that choice in demander,
 * file dialogs in fichier, other modal dialogs in executer. A scripted answer is checked against
 * the form and the buttons of the request before it is used. On the real route, a Reactivation
 * built before the dialog gives activation and focus back to the earlier window when the call
 * returns.
 */
#include "dialogues.h"

#include "fenetre.h"
#include "garde.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace dialogues {

// Null means that real dialogs are shown. The pointer owns nothing: a TScenario puts itself here
// when built and takes itself out when destroyed.
static TScenario *g_scenario = nullptr;

QString legende_bouton(TReponse r)
{
    switch (r) {
    case TReponse::oui: return QStringLiteral("Oui");
    case TReponse::non: return QStringLiteral("Non");
    case TReponse::ok: return QStringLiteral("OK");
    case TReponse::annuler: return QStringLiteral("Annuler");
    case TReponse::abandonner: return QStringLiteral("Abandonner");
    case TReponse::reessayer: return QStringLiteral("Réessayer");
    case TReponse::ignorer: return QStringLiteral("Ignorer");
    case TReponse::aucune: break;
    }
    // Reached for aucune, which has no caption. The switch has no default label, so a compiler
    // that warns about unhandled enumerators can point at a newly added one.
    return QString();
}

static QString legende_icone(TIcone i)
{
    switch (i) {
    case TIcone::attention: return QStringLiteral("Avertissement");
    case TIcone::information: return QStringLiteral("Information");
    case TIcone::erreur: return QStringLiteral("Erreur");
    case TIcone::confirmation: return QStringLiteral("Confirmation");
    case TIcone::aucune: break;
    }
    // A confirmation with neither icon nor caption ends up under the application's title.
    return titre_application;
}

static QMessageBox::Icon qicone(TIcone i)
{
    switch (i) {
    case TIcone::attention: return QMessageBox::Warning;
    case TIcone::information: return QMessageBox::Information;
    case TIcone::erreur: return QMessageBox::Critical;
    case TIcone::confirmation: return QMessageBox::Question;
    case TIcone::aucune: break;
    }
    return QMessageBox::NoIcon;
}

// ---- the seam ----------------------------------------------------------

TScenario::TScenario(std::function<void(const QString &)> echec) : echec_(std::move(echec))
{
    g_scenario = this;
}

TScenario::~TScenario()
{
    // A scenario that was replaced by a newer one must not clear the pointer, or the newer one
    // would stop answering.
    if (g_scenario == this)
        g_scenario = nullptr;
}

TScenario *TScenario::courant() { return g_scenario; }

TScenario &TScenario::repondre(TReponse r)
{
    // The initialisers follow the member order of Reponse: genre, r, nom, valeur, geste. Changing
    // that order means changing each append of this group.
    file_.append({Reponse::bouton, r, {}, 0, {}});
    return *this;
}

TScenario &TScenario::choisir_fichier(const QString &nom)
{
    file_.append({Reponse::fichier, TReponse::aucune, nom, 0, {}});
    return *this;
}

TScenario &TScenario::annuler_fichier()
{
    file_.append({Reponse::annulation, TReponse::aucune, {}, 0, {}});
    return *this;
}

TScenario &TScenario::resultat_dialogue(int code)
{
    file_.append({Reponse::code, TReponse::aucune, {}, code, {}});
    return *this;
}

TScenario &TScenario::resultat_dialogue(int code, std::function<void(QDialog &)> geste)
{
    file_.append({Reponse::code, TReponse::aucune, {}, code, std::move(geste)});
    return *this;
}

QStringList TScenario::textes() const
{
    QStringList l;
    for (const auto &d : demandes_)
        l << d.texte;
    return l;
}

void TScenario::echouer(const QString &pourquoi)
{
    if (echec_)
        echec_(pourquoi);
}

static QString decrire(const TDemande &d)
{
    return QStringLiteral("« %1 » (légende « %2 »)").arg(d.texte, d.legende);
}

// Records the request, then picks its answer: an automatic OK, or the front of the queue if its
// kind fits the form. An empty result means that echouer has been called, and the callers then
// fall back on a value of their own.
std::optional<TScenario::Reponse> TScenario::prendre(const TDemande &d)
{
    demandes_.append(d);
    const bool seulement_ok = (d.forme == TForme::boite || d.forme == TForme::message);
    // The automatic OK leaves the queue alone, but a scripted OK at the front goes through the
    // normal path and is used up. With [oui] queued, a message gets OK and oui waits for the next
    // confirmation; with [ok, oui], the message takes ok and the confirmation still gets oui.
    if (seulement_ok && messages_auto_ && (file_.isEmpty() || file_.front().genre != Reponse::bouton
                                           || file_.front().r != TReponse::ok))
        return Reponse{Reponse::bouton, TReponse::ok, {}, 0, {}};
    if (file_.isEmpty()) {
        echouer(QStringLiteral("dialogue inattendu : ") + decrire(d));
        return std::nullopt;
    }
    // The answer leaves the queue before it is checked, so one that does not fit is used up too
    // and the next dialog gets the one after it.
    const Reponse r = file_.takeFirst();
    bool convient = false;
    switch (d.forme) {
    case TForme::boite:
    case TForme::message:
    case TForme::confirmation:
        // A button that the dialog does not offer is refused: oui scripted for a box with OK alone
        // fails here.
        convient = r.genre == Reponse::bouton && d.boutons.contains(r.r);
        break;
    case TForme::ouvrir_fichier:
    case TForme::enregistrer_fichier:
        convient = r.genre == Reponse::fichier || r.genre == Reponse::annulation;
        break;
    case TForme::autre:
        convient = r.genre == Reponse::code;
        break;
    }
    if (!convient) {
        echouer(QStringLiteral("réponse prévue qui ne convient pas au dialogue ") + decrire(d));
        return std::nullopt;
    }
    return r;
}

// ---- showing -----------------------------------------------------------

namespace {
// After a modal dialog, no window is active and focus requests are lost until
// the window that was active is activated again: do it before returning.
class Reactivation {
public:
    // Must run before the dialog is built, while the window to come back to is still the active
    // one. When Qt reports no active window, the record kept by TFenetre is used; that may be null
    // too, and the dialog then has no parent.
    Reactivation()
    {
        avant_ = QApplication::activeWindow();
        if (!avant_)
            avant_ = TFenetre::active();
    }
    ~Reactivation()
    {
        // The QPointer reads null if the window was destroyed during the dialog. A window hidden
        // meanwhile stays hidden.
        if (!avant_ || !avant_->isVisible())
            return;
        if (auto *f = qobject_cast<TFenetre *>(avant_.data())) {
            f->activer();
            f->restaurer_focus();
        } else {
            avant_->activateWindow();
        }
    }
    QWidget *parent() const { return avant_; }

private:
    QPointer<QWidget> avant_;
};

TReponse montrer_boite(const TDemande &d)
{
    // Locals are destroyed in reverse order: the message box first, then boucle, and r last, so
    // the earlier window is activated once the box is gone. Keep r declared first.
    Reactivation r;
    plateforme::BoucleModale boucle;
    QMessageBox b(qicone(d.icone), d.legende, d.texte, QMessageBox::NoButton, r.parent());
    QHash<QAbstractButton *, TReponse> reponses;
    for (TReponse rep : d.boutons) {
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        // The role serves Qt's layout of the buttons; the value returned comes from the reponses
        // table, so several buttons can share a role.
        if (rep == TReponse::non || rep == TReponse::annuler || rep == TReponse::abandonner)
            role = QMessageBox::RejectRole;
        QPushButton *p = b.addButton(legende_bouton(rep), role);
        reponses.insert(p, rep);
        if (rep == d.defaut)
            b.setDefaultButton(p);
    }
    // Esc: Annuler, else Non, else OK, else the default button.
    for (TReponse e : {TReponse::annuler, TReponse::non, TReponse::ok, d.defaut})
        for (auto it = reponses.begin(); it != reponses.end(); ++it)
            if (it.value() == e && !b.escapeButton()) {
                // The outer loop gives the priority, and escapeButton() stays null until the first
                // match, so later matches change nothing. Esc means Annuler for {oui, non,
                // annuler} and Non for {oui, non}; for {reessayer, ignorer} it means the default.
                b.setEscapeButton(it.key());
            }
    // One negative coordinate is enough to leave the placing to Qt.
    if (d.position.x() >= 0 && d.position.y() >= 0)
        b.move(d.position);
    b.exec();
    const auto it = reponses.find(b.clickedButton());
    return it != reponses.end() ? it.value() : d.defaut;
}

TReponse demander(const TDemande &d)
{
    if (TScenario *s = TScenario::courant()) {
        const auto r = s->prendre(d);
        // When r is empty, prendre has already reported the failure; the default lets the caller
        // go on.
        return r ? r->r : d.defaut;
    }
    return montrer_boite(d);
}
} // namespace

void boite(const QString &texte, const QString &legende, TIcone icone)
{
    TDemande d;
    d.forme = TForme::boite;
    d.texte = texte;
    d.legende = legende;
    d.icone = icone;
    d.boutons = {TReponse::ok};
    d.defaut = TReponse::ok;
    demander(d);
}

void message(const QString &texte)
{
    TDemande d;
    d.forme = TForme::message;
    d.texte = texte;
    d.legende = titre_application;
    d.boutons = {TReponse::ok};
    d.defaut = TReponse::ok;
    demander(d);
}

TReponse confirmer(const QString &texte, TIcone icone, const QList<TReponse> &boutons, TReponse defaut,
                   QPoint position, const QString &legende)
{
    TDemande d;
    d.forme = TForme::confirmation;
    d.texte = texte;
    d.legende = legende.isEmpty() ? legende_icone(icone) : legende;
    d.icone = icone;
    d.boutons = boutons;
    // The default is also the answer when no other is available, so it has to be one of the
    // buttons. With {oui, non} and annuler asked as default, oui is used; with no buttons at all,
    // aucune.
    d.defaut = boutons.contains(defaut) ? defaut : (boutons.isEmpty() ? TReponse::aucune : boutons.front());
    d.position = position;
    return demander(d);
}

static std::optional<QString> fichier(TForme forme, const QString &titre, const QString &filtre,
                                      const QString &nom_initial)
{
    TDemande d;
    d.forme = forme;
    d.legende = titre;
    d.texte = nom_initial;
    d.filtre = filtre;
    if (TScenario *s = TScenario::courant()) {
        const auto r = s->prendre(d);
        // A scripted cancel and a failed answer give the caller the same empty result.
        if (!r || r->genre != TScenario::Reponse::fichier)
            return std::nullopt;
        return r->nom;
    }
    Reactivation react;
    plateforme::BoucleModale boucle;
    const std::unique_ptr<QFileDialog> f = construire_dialogue_fichier(forme, titre, filtre, nom_initial,
                                                                      react.parent());
    // An accepted dialog with nothing selected counts as cancelled, which also keeps front() away
    // from an empty list.
    if (f->exec() != QDialog::Accepted || f->selectedFiles().isEmpty())
        return std::nullopt;
    return f->selectedFiles().front();
}

std::unique_ptr<QFileDialog> construire_dialogue_fichier(TForme forme, const QString &titre,
                                                         const QString &filtre, const QString &nom_initial,
                                                         QWidget *parent)
{
    auto f = std::make_unique<QFileDialog>(parent, titre, QString(), filtre);
    f->setOption(QFileDialog::DontUseNativeDialog, true);
    const bool ouvrir = forme == TForme::ouvrir_fichier;
    f->setAcceptMode(ouvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // The program says itself, in its own words, that a typed name does not
    // exist (after giving it its ".dat"); a save overwrites without a question.
    f->setFileMode(QFileDialog::AnyFile);
    if (!ouvrir)
        f->setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!nom_initial.isEmpty())
        f->selectFile(nom_initial);
    return f;
}

std::optional<QString> ouvrir_fichier(const QString &titre, const QString &filtre, const QString &nom_initial)
{
    return fichier(TForme::ouvrir_fichier, titre, filtre, nom_initial);
}

std::optional<QString> enregistrer_fichier(const QString &titre, const QString &filtre,
                                           const QString &nom_initial)
{
    return fichier(TForme::enregistrer_fichier, titre, filtre, nom_initial);
}

int executer(QDialog &dlg, const QString &description)
{
    TDemande d;
    d.forme = TForme::autre;
    d.legende = dlg.windowTitle();
    d.texte = description;
    if (TScenario *s = TScenario::courant()) {
        const auto r = s->prendre(d);
        // exec() is not called on this route: geste works directly on the dialog the caller built,
        // so the caller can read the changed settings afterwards.
        if (r && r->geste)
            r->geste(dlg);
        return r ? r->valeur : int(QDialog::Rejected);
    }
    Reactivation react;
    plateforme::BoucleModale boucle;
    return dlg.exec();
}

} // namespace dialogues
