// What every control of the layer shares: its Enter and Exit handlers, the key
// handlers, mouse handlers, hint text and help context.
#pragma once

#include "couleurs.h"
#include "polices.h"

#include <QChar>
#include <QString>
#include <functional>

class QWidget;
class QEvent;
class QObject;
class QKeyEvent;
class QMouseEvent;
class QFocusEvent;
class TFenetre;

// Virtual keys of the old platform, as the key handlers compare them.
enum : int {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
    VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
    VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
    VK_F1 = 112, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12,
};

enum class TBoutonSouris { mbLeft, mbRight, mbMiddle };

// Hint text and help context of any widget or menu action (kept as properties,
// so symbol controls and plain Qt widgets carry them too).
void set_bulle(QObject *o, const QString &bulle);
QString bulle(const QObject *o);
// The first non-empty hint going up the parents.
QString bulle_effective(const QWidget *w);
// A control that shows its own hint as a tooltip; every other tooltip is
// swallowed (the windows draw their own bubbles).
void set_montre_bulle(QObject *o, bool oui);
bool montre_bulle(const QObject *o);
void set_contexte_aide(QObject *o, int contexte);
int contexte_aide(const QObject *o);
// The first non-zero help context going up the parents.
int contexte_aide_effectif(const QWidget *w);

// Background and font colour of a plain widget (palette; nothing runs).
void set_couleur(QWidget *w, TColor c);
void set_couleur_police(QWidget *w, TColor c);
void set_police(QWidget *w, const TPolice &p);

// The virtual key and the character of a key event: Enter 13, Esc 27,
// Backspace 8, Ctrl+letter 1..26; a null character for keys without one.
int vk_de(const QKeyEvent *e);
QChar caractere_de(const QKeyEvent *e);

// The window of the layer a widget belongs to (null for other windows).
TFenetre *fenetre_de(const QWidget *w);

class TControle {
public:
    virtual ~TControle() = default;
    virtual QWidget *comme_widget() = 0;

    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    // The handler may set the key to 0 to swallow it.
    std::function<void(int &touche, Qt::KeyboardModifiers etat)> OnKeyDown;
    std::function<void(int &touche, Qt::KeyboardModifiers etat)> OnKeyUp;
    // The handler may replace the character, or refuse it by setting it to 0.
    std::function<void(QChar &car)> OnKeyPress;

    void set_bulle(const QString &b);
    QString bulle();
    void set_montre_bulle(bool oui);
    void set_contexte_aide(int c);
    int contexte_aide();
    virtual void set_couleur(TColor c);
    virtual void set_couleur_police(TColor c);
    virtual void set_police(const TPolice &p);
    TFenetre *fenetre();

    // Runs the key's route for this control: the window's cancel button on Esc,
    // the window's preview, KeyDown, then KeyPress. Returns the virtual key and
    // the character left for the control; swallowed keys come back as 0 / null.
    struct Touche {
        int vk = 0;
        QChar car;
        bool avalee = false;
    };
    Touche router_touche(QKeyEvent *e);
    void router_touche_relachee(QKeyEvent *e);

protected:
    // Called by each control's focusInEvent: tells the window.
    void signaler_focus(QFocusEvent *e);
};

// Mouse handlers of panels, pictures, labels and graphic controls. The click
// comes on a left release inside the control, before MouseUp.
class TSouris {
public:
    virtual ~TSouris() = default;
    std::function<void(TBoutonSouris, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;
    std::function<void(Qt::KeyboardModifiers, int x, int y)> OnMouseMove;
    std::function<void(TBoutonSouris, Qt::KeyboardModifiers, int x, int y)> OnMouseUp;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

protected:
    // For the controls' event(): true when the event was a mouse event handled here.
    bool traiter_souris(QWidget *w, QEvent *e);

private:
    bool clic_arme_ = false;
};
