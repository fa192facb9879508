// Modal dialogs in the program's three forms, the file dialogs, and the one
// seam through which tests answer every one of them.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QFileDialog;
class QWidget;

// The application's title: the caption of plain messages. Kept here rather
// than as Qt's display name, which Qt would append to every window title.
inline const QString titre_application = QStringLiteral("Kinovar Version windows95 98 , NT");

namespace dialogues {

enum class TIcone { aucune, attention, information, erreur, confirmation };
// The buttons, with their French captions: "Oui", "Non", "OK", "Annuler",
// "Abandonner", "Réessayer", "Ignorer".
enum class TReponse { aucune, oui, non, ok, annuler, abandonner, reessayer, ignorer };
enum class TForme { boite, message, confirmation, ouvrir_fichier, enregistrer_fichier, autre };

QString legende_bouton(TReponse r);

// What a dialog asked, as recorded by the seam.
struct TDemande {
    TForme forme = TForme::boite;
    QString legende;
    QString texte;
    TIcone icone = TIcone::aucune;
    QList<TReponse> boutons;
    TReponse defaut = TReponse::aucune;
    QPoint position{-1, -1};   // screen position asked, or (-1, -1)
    QString filtre;            // file dialogs
};

// A message box with its own caption, an icon and OK.
void boite(const QString &texte, const QString &legende, TIcone icone = TIcone::aucune);
// A plain message under the application's title.
void message(const QString &texte);
// A confirmation dialog: the given buttons, the default one (choose the safe
// one), optionally at a screen position (x, y of its top-left corner).
// Without a caption, the caption follows the icon ("Confirmation",
// "Avertissement", "Information", "Erreur").
TReponse confirmer(const QString &texte, TIcone icone, const QList<TReponse> &boutons,
                   TReponse defaut, QPoint position = QPoint(-1, -1),
                   const QString &legende = QString());
// File dialogs: the chosen file name, or nothing when cancelled.
std::optional<QString> ouvrir_fichier(const QString &titre, const QString &filtre,
                                      const QString &nom_initial = QString());
std::optional<QString> enregistrer_fichier(const QString &titre, const QString &filtre,
                                           const QString &nom_initial = QString());
// The Qt dialog behind ouvrir_fichier and enregistrer_fichier, built but not
// shown (tests look at it: the seam answers the two calls above).
std::unique_ptr<QFileDialog> construire_dialogue_fichier(TForme forme, const QString &titre,
                                                         const QString &filtre,
                                                         const QString &nom_initial = QString(),
                                                         QWidget *parent = nullptr);
// Any other modal dialog (print, page set-up): its exec() result.
int executer(QDialog &d, const QString &description);

// The seam. While a TScenario lives, no dialog is shown: each one is recorded
// and takes the next scripted answer. A dialog with no answer left (or with
// an answer it cannot take) calls the failure callback, is recorded, and
// returns its default; nothing ever blocks.
class TScenario {
public:
    explicit TScenario(std::function<void(const QString &)> echec);
    ~TScenario();
    TScenario(const TScenario &) = delete;
    TScenario &operator=(const TScenario &) = delete;

    TScenario &repondre(TReponse r);
    // OK for a box or a plain message.
    TScenario &ok() { return repondre(TReponse::ok); }
    TScenario &choisir_fichier(const QString &nom);
    TScenario &annuler_fichier();
    TScenario &resultat_dialogue(int code);
    // The same, after what the user does in the dialog before closing it
    // (the print dialog: its printer as the user sets it).
    TScenario &resultat_dialogue(int code, std::function<void(QDialog &)> geste);
    // Boxes and plain messages (OK only) answer themselves, still recorded.
    void accepter_messages(bool oui) { messages_auto_ = oui; }

    const QList<TDemande> &demandes() const { return demandes_; }
    // The texts asked, in order.
    QStringList textes() const;
    int reponses_restantes() const { return int(file_.size()); }
    void vider() { demandes_.clear(); }

    static TScenario *courant();

    struct Reponse {
        enum Genre { bouton, fichier, annulation, code } genre;
        TReponse r = TReponse::aucune;
        QString nom;
        int valeur = 0;
        std::function<void(QDialog &)> geste;
    };
    // Used by the dialogs.
    std::optional<Reponse> prendre(const TDemande &d);
    void echouer(const QString &pourquoi);

private:
    std::function<void(const QString &)> echec_;
    QList<Reponse> file_;
    QList<TDemande> demandes_;
    bool messages_auto_ = false;
};

} // namespace dialogues
