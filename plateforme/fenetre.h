// The program's windows: a top-level widget (never a QDialog: Esc and Enter
// belong to the window's own handlers), a menu bar and a client area where
// controls sit at absolute positions.
//
// The window keeps its own record of the focused control. Exit runs only when
// the focus moves to another control of the same window (Tab, a click, a focus
// move from code); never when a dialog opens, a menu is used or the window is
// (de)activated. A focus move from code is synchronous; the old control's Exit
// runs first, and a focus move made inside that Exit wins.
#pragma once

#include "controle.h"
#include "couleurs.h"

#include <QAbstractButton>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QWidget>
#include <functional>

class QMenuBar;

class TElementMenu;

class TFenetre : public QWidget, public TSouris {
    Q_OBJECT
public:
    explicit TFenetre(QWidget *parent = nullptr);
    ~TFenetre() override;

    // The area under the menu bar, parent of the window's controls.
    QWidget *client() const { return client_; }
    // The menu bar, made on first use.
    QMenuBar *barre_menus();
    // Top-level menu items: a submenu, or a command of the bar itself.
    TElementMenu *ajouter_menu(const QString &nom, const QString &legende);
    TElementMenu *ajouter_commande(const QString &nom, const QString &legende);

    void set_legende(const QString &l) { setWindowTitle(l); }
    QString legende() const { return windowTitle(); }
    void set_couleur(TColor c);

    // Runs once, at the first show (not at a restore, nor at a later show).
    std::function<void()> OnShow;
    // Runs when the window becomes the program's active window, coming from
    // another window of the program or at its first show; never on return from
    // a dialog of the layer or from another application.
    std::function<void()> OnActivate;
    std::function<void()> OnHide;
    // Asked before closing (set the flag false to refuse), then told.
    std::function<void(bool &peut_fermer)> OnCloseQuery;
    std::function<void()> OnClose;
    // Keys that reach the window itself (or every key first, with the preview).
    std::function<void(int &touche, Qt::KeyboardModifiers etat)> OnKeyDown;
    std::function<void(int &touche, Qt::KeyboardModifiers etat)> OnKeyUp;
    std::function<void(QChar &car)> OnKeyPress;
    // F1 handled by the window itself instead of the controls' help contexts.
    std::function<void()> OnF1;
    // Mouse handlers (TSouris): the window's own area where no control is,
    // positions in the client area.

    void set_apercu_touches(bool oui) { apercu_touches_ = oui; }
    bool apercu_touches() const { return apercu_touches_; }
    // The window's cancel button: Esc presses it while it is shown and enabled.
    void set_bouton_annuler(QAbstractButton *b) { bouton_annuler_ = b; }
    QAbstractButton *bouton_annuler() const { return bouton_annuler_; }
    // Closing the main window ends the program.
    void set_principale(bool oui) { principale_ = oui; }

    // Focus.
    QWidget *controle_actif() const { return actif_; }
    // Moves the focus from code, synchronously; may target a panel. Returns
    // false when the control cannot take it (hidden, disabled) or when a focus
    // move made inside the old control's Exit took its place.
    bool focaliser(QWidget *cible);
    // While a control's Exit runs: the control the focus is going to (the
    // button clicked, the field Tab reaches...); null otherwise.
    QWidget *destination_focus() const { return destination_; }
    // Gives Qt's focus back to the recorded control (after a dialog).
    void restaurer_focus();

    // Shows the window, raises and activates it; OnActivate runs before the
    // return when it becomes the program's active window.
    void montrer();
    // Hides it; the window that was active before becomes active again.
    void cacher();
    // The program's active window (null when none).
    static TFenetre *active();
    // Makes it the program's active window now (Qt activates asynchronously).
    void activer();

    // Called by the controls.
    void focus_recu(QWidget *w, Qt::FocusReason raison);
    void controle_masque(QWidget *w);
    // A key or a click reached the control.
    void controle_utilise(QWidget *w);
    bool touche_annuler();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    friend class TControle;
    bool changer_focus(QWidget *cible, Qt::FocusReason raison);
    void placer_client();

    QWidget *client_ = nullptr;
    QMenuBar *barre_ = nullptr;
    QPointer<QWidget> actif_;
    QPointer<QWidget> destination_;
    QSet<QWidget *> sorties_en_cours_;
    quint64 numero_demande_ = 0;
    int en_focalisation_ = 0;
    bool oubli_recent_ = false;
    // The record comes from Qt's focus at an activation, not from a focus move:
    // no Exit for it until the control is used.
    bool actif_muet_ = false;
    bool apercu_touches_ = false;
    bool principale_ = false;
    bool deja_montree_ = false;
    QPointer<QAbstractButton> bouton_annuler_;
};

// A scroll box: a scroll area whose content widget holds the controls at
// absolute positions; the content grows to cover its children. Its mouse
// handlers get the clicks on the content where no control is (positions in
// the content).
class TScrollBox : public QScrollArea, public TControle, public TSouris {
    Q_OBJECT
public:
    explicit TScrollBox(QWidget *parent);
    QWidget *comme_widget() override { return this; }
    QWidget *contenu() const { return contenu_; }
    // Fills its parent (client alignment).
    void set_aligne_client(bool oui);
    void set_barres(bool visibles);
    void set_couleur(TColor c) override;
    // Adjusts the content's size to its children (also done on their moves).
    void ajuster();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *contenu_;
    bool aligne_client_ = false;
};
