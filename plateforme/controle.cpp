/*
 * Stores hints, help contexts and colours on widgets, and turns Qt key and mouse events into calls
 * to the handlers of the window and the control. The settings are dynamic properties of the
 * object, and the "effective" lookups climb the parents as far as the window. A key is translated
 * to the old platform's code and character, then offered to the window before the control; a
 * handler that sets it to zero stops it there. Mouse events go straight to the control's handlers,
 * with a click formed from a press and a release.
 */
#include "controle.h"

#include "application.h"
#include "fenetre.h"
#include "garde.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

// A property never set reads as an invalid QVariant, which converts to an empty string, 0 or
// false, so unset objects need no special case.
static const char *const prop_bulle = "kinovar_bulle";
static const char *const prop_aide = "kinovar_contexte_aide";
static const char *const prop_montre_bulle = "kinovar_montre_bulle";

void set_bulle(QObject *o, const QString &b)
{
    if (o)
        o->setProperty(prop_bulle, b);
}

QString bulle(const QObject *o) { return o ? o->property(prop_bulle).toString() : QString(); }

void set_montre_bulle(QObject *o, bool oui)
{
    if (o)
        o->setProperty(prop_montre_bulle, oui);
}

bool montre_bulle(const QObject *o) { return o && o->property(prop_montre_bulle).toBool(); }

QString bulle_effective(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        const QString b = bulle(w);
        if (!b.isEmpty())
            return b;
        // The window itself is read before the climb stops. Going on would let a dialog take the
        // hint of the window that owns it.
        if (w->isWindow())
            break;
    }
    return QString();
}

void set_contexte_aide(QObject *o, int c)
{
    if (o)
        o->setProperty(prop_aide, c);
}

int contexte_aide(const QObject *o) { return o ? o->property(prop_aide).toInt() : 0; }

int contexte_aide_effectif(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        const int c = contexte_aide(w);
        // 0 means no context, so a control cannot use it to hide the context of its parent.
        if (c != 0)
            return c;
        if (w->isWindow())
            break;
    }
    return 0;
}

void set_couleur(QWidget *w, TColor c)
{
    QPalette p = w->palette();
    const QColor q = qcouleur(c);
    // Widgets paint their background from different roles, such as Base for edit fields and Button
    // for buttons, so all three are set. Starting from the current palette keeps the other roles.
    p.setColor(QPalette::Window, q);
    p.setColor(QPalette::Base, q);
    p.setColor(QPalette::Button, q);
    w->setPalette(p);
    // Plain widgets do not paint their palette background without this.
    w->setAutoFillBackground(true);
}

void set_couleur_police(QWidget *w, TColor c)
{
    QPalette p = w->palette();
    const QColor q = qcouleur(c);
    p.setColor(QPalette::WindowText, q);
    p.setColor(QPalette::Text, q);
    p.setColor(QPalette::ButtonText, q);
    w->setPalette(p);
}

void set_police(QWidget *w, const TPolice &p)
{
    w->setFont(qpolice(p));
    // A QFont carries no colour, so the font's colour goes through the palette.
    set_couleur_police(w, p.Color);
}

namespace {

// Codes of the old platform for the keys that carry a character other than a
// letter or a digit.
enum : int {
    VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F, VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC,
    VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE, VK_OEM_8 = 0xDF,
};

// A key known by its character: never the code of a named key. A character's
// own code would be ("." is 46, the Delete key's number; "-" is Insert's, "("
// the down arrow's, "{" F12's), and a handler would take the one for the other.
int vk_caractere(const QKeyEvent *e)
{
    const QString t = e->text();
    // Control characters and the space give 0, meaning no code.
    if (t.isEmpty() || t[0].unicode() <= 32 || t[0].unicode() == 127)
        return 0;
    const char16_t c = t[0].unicode();
    // The keypad is tested first because its signs have codes of their own: "+" is VK_ADD here but
    // VK_OEM_PLUS on the main keys.
    if (e->modifiers() & Qt::KeypadModifier) {
        switch (c) {
        case u'*': return VK_MULTIPLY;
        case u'+': return VK_ADD;
        case u'-': return VK_SUBTRACT;
        // The decimal key types a point or a comma depending on the layout; both give the same
        // code.
        case u'.': case u',': return VK_DECIMAL;
        case u'/': return VK_DIVIDE;
        default: break;
        }
    }
    switch (c) {
    // Each pair is one key of a US keyboard, plain and shifted, so the code does not change with
    // Shift.
    case u';': case u':': return VK_OEM_1;
    case u'=': case u'+': return VK_OEM_PLUS;
    case u',': case u'<': return VK_OEM_COMMA;
    case u'-': case u'_': return VK_OEM_MINUS;
    case u'.': case u'>': return VK_OEM_PERIOD;
    case u'/': case u'?': return VK_OEM_2;
    case u'`': case u'~': return VK_OEM_3;
    case u'[': case u'{': return VK_OEM_4;
    case u'\\': case u'|': return VK_OEM_5;
    case u']': case u'}': return VK_OEM_6;
    case u'\'': case u'"': return VK_OEM_7;
    // The digit keys, shifted.
    case u')': return '0';
    case u'!': return '1';
    case u'@': return '2';
    case u'#': return '3';
    case u'$': return '4';
    case u'%': return '5';
    case u'^': return '6';
    case u'&': return '7';
    case u'*': return '8';
    case u'(': return '9';
    default: break;
    }
    // The limit of 128 keeps accented letters out: their character number would be taken for a key
    // code.
    if (c < 128 && QChar(c).isLetterOrNumber())
        return QChar(c).toUpper().unicode();
    // Any other character (accented letters, signs of other keyboards).
    return VK_OEM_8;
}

} // namespace

int vk_de(const QKeyEvent *e)
{
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    // The keypad has its own digit codes: 5 gives 0x65 there and '5', which is 0x35, on the main
    // row.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (e->modifiers() & Qt::KeypadModifier ? int(VK_NUMPAD0) : int('0')) + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return VK_F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as a separate key; here both give VK_TAB, and the modifiers tell them
    // apart.
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    // Space must be caught here, since vk_caractere returns 0 for it.
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
    }
    return vk_caractere(e);
}

QChar caractere_de(const QKeyEvent *e)
{
    const int k = e->key();
    // These keys are settled before the Ctrl test, so Ctrl+Enter still gives 13.
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Backspace: return QChar(8);
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Delete: return QChar();
    default: break;
    }
    const Qt::KeyboardModifiers m = e->modifiers();
    // Ctrl with a letter gives its control character, so Ctrl+C is 3. Ctrl+Alt is let through to
    // the text because AltGr can arrive as that pair when it types a character.
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier)) {
        if (k >= Qt::Key_A && k <= Qt::Key_Z)
            return QChar(1 + (k - Qt::Key_A));
        return QChar();
    }
    const QString t = e->text();
    if (t.isEmpty())
        return QChar();
    const QChar c = t[0];
    if (c.unicode() < 32 || c.unicode() == 127)
        return QChar();
    return c;
}

// Null when w is null or its top-level widget is not a TFenetre, so callers test the result.
TFenetre *fenetre_de(const QWidget *w) { return w ? qobject_cast<TFenetre *>(w->window()) : nullptr; }

// The :: is needed in these forwarders, as the member of the same name hides the free function.
void TControle::set_bulle(const QString &b) { ::set_bulle(comme_widget(), b); }
QString TControle::bulle() { return ::bulle(comme_widget()); }
void TControle::set_montre_bulle(bool oui) { ::set_montre_bulle(comme_widget(), oui); }
void TControle::set_contexte_aide(int c) { ::set_contexte_aide(comme_widget(), c); }
int TControle::contexte_aide() { return ::contexte_aide(comme_widget()); }
void TControle::set_couleur(TColor c) { ::set_couleur(comme_widget(), c); }
void TControle::set_couleur_police(TColor c) { ::set_couleur_police(comme_widget(), c); }
void TControle::set_police(const TPolice &p)
{
    comme_widget()->setFont(qpolice(p));
    set_couleur_police(p.Color);
}
TFenetre *TControle::fenetre() { return fenetre_de(comme_widget()); }

void TControle::signaler_focus(QFocusEvent *e)
{
    if (TFenetre *f = fenetre())
        f->focus_recu(comme_widget(), e->reason());
}

TControle::Touche TControle::router_touche(QKeyEvent *e)
{
    Touche t;
    t.vk = vk_de(e);
    TFenetre *f = fenetre();
    // The window is told of the control before any handler runs, even for a key that is then
    // swallowed.
    if (f)
        f->controle_utilise(comme_widget());
    const Qt::KeyboardModifiers m = e->modifiers();
    // Esc presses the window's cancel button before the control sees it.
    if (t.vk == VK_ESCAPE && f && f->touche_annuler()) {
        t.vk = 0;
        t.avalee = true;
        return t;
    }
    // With key preview on, the window's handler runs first. If it changes the code to another
    // non-zero one, the control's handler receives the new code.
    if (f && f->apercu_touches() && f->OnKeyDown) {
        plateforme::appeler(f->OnKeyDown, t.vk, m);
        if (t.vk == 0) {
            t.avalee = true;
            return t;
        }
    }
    if (OnKeyDown) {
        plateforme::appeler(OnKeyDown, t.vk, m);
        if (t.vk == 0) {
            t.avalee = true;
            return t;
        }
    }
    // The character comes from the event, so a code changed by OnKeyDown does not alter it.
    t.car = caractere_de(e);
    if (t.car.isNull())
        return t;
    if (f && f->apercu_touches() && f->OnKeyPress) {
        plateforme::appeler(f->OnKeyPress, t.car);
        // A character set to null stops here without setting avalee, so the caller must look at
        // car as well as avalee.
        if (t.car.isNull())
            return t;
    }
    if (OnKeyPress)
        plateforme::appeler(OnKeyPress, t.car);
    return t;
}

void TControle::router_touche_relachee(QKeyEvent *e)
{
    int vk = vk_de(e);
    TFenetre *f = fenetre();
    // Same order as for a press, window then control, but without the cancel button or the
    // character step.
    if (f && f->apercu_touches() && f->OnKeyUp) {
        plateforme::appeler(f->OnKeyUp, vk, e->modifiers());
        if (vk == 0)
            return;
    }
    if (OnKeyUp)
        plateforme::appeler(OnKeyUp, vk, e->modifiers());
}

static TBoutonSouris bouton_de(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return TBoutonSouris::mbRight;
    case Qt::MiddleButton: return TBoutonSouris::mbMiddle;
    // Extra buttons are reported as mbLeft, but the click logic below tests Qt's own button, so
    // they do not cause OnClick.
    default: return TBoutonSouris::mbLeft;
    }
}

bool TSouris::traiter_souris(QWidget *w, QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        const QPoint p = m->position().toPoint();
        // Arms the click, so a left release whose press did not come through here gives no
        // OnClick.
        if (m->button() == Qt::LeftButton)
            clic_arme_ = true;
        if (OnMouseDown)
            plateforme::appeler(OnMouseDown, bouton_de(m->button()), m->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        const QPoint p = m->position().toPoint();
        if (m->button() == Qt::LeftButton && clic_arme_) {
            clic_arme_ = false;
            // Qt sends the release to the widget that was pressed even when the mouse has left it;
            // releasing outside cancels the click. OnClick runs before OnMouseUp.
            if (w->rect().contains(p) && OnClick)
                plateforme::appeler(OnClick);
        }
        if (OnMouseUp)
            plateforme::appeler(OnMouseUp, bouton_de(m->button()), m->modifiers(), p.x(), p.y());
        return true;
    }
    // Qt sends this in place of the second press. It does not arm the click, so a double click
    // gives one OnClick, one OnDblClick and two OnMouseUp.
    case QEvent::MouseButtonDblClick: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton && OnDblClick)
            plateforme::appeler(OnDblClick);
        return true;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(e);
        const QPoint p = m->position().toPoint();
        if (OnMouseMove)
            plateforme::appeler(OnMouseMove, m->modifiers(), p.x(), p.y());
        return true;
    }
    default:
        // Everything else is left to the caller, which passes it on to QWidget.
        return false;
    }
}
