/*
 * Runs top-level windows that keep their own record of the focused control beside Qt's, and call
 * the Exit, Enter and activation handlers from it. Moves asked by code come in through focaliser
 * and those made by Qt through focus_recu; in a visible window both can lead to changer_focus,
 * where the old control's Exit runs before the new one's Enter. A list shared by the windows, in
 * activation order, tells which one takes over when the active one hides. The scroll box at the
 * end uses event filters to keep its content large enough for its children.
 */
#include "fenetre.h"

#include "aide.h"
#include "application.h"
#include "controles.h"
#include "garde.h"
#include "menus.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QThread>

namespace {
// Windows of the program, most recently activated last.
QList<QPointer<TFenetre>> &fenetres()
{
    // Built on first use, so the first window can register whatever the order of static
    // initialisation.
    static QList<QPointer<TFenetre>> l;
    return l;
}
// The program's own idea of its active window, kept apart from Qt's, which is lost while a modal
// dialog closes. It turns null by itself if the window is destroyed.
QPointer<TFenetre> g_active;

// Raises a counter for the length of a scope. A counter rather than a bool, so that leaving an
// inner scope does not lower the flag of an outer one.
struct Drapeau {
    int &n;
    explicit Drapeau(int &v) : n(v) { ++n; }
    ~Drapeau() { --n; }
};

// A cross cast from the Qt side of a control to its TControle side. Null for a plain widget and
// for a null pointer, so callers test the result.
TControle *controle_de(QWidget *w) { return dynamic_cast<TControle *>(w); }

// Counts w as inside itself, and gives false for a null w.
bool englobe(const QWidget *parent, const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (w == parent)
            return true;
    return false;
}
} // namespace

TFenetre::TFenetre(QWidget *parent) : QWidget(parent, Qt::Window)
{
    TApplication::instance();
    // Closing hides the window and leaves the object alive, so it can be shown again and its owner
    // decides when to delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setFont(qpolice(QStringLiteral("MS Sans Serif"), 8));
    ::set_couleur(this, clBtnFace);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFocusPolicy(Qt::NoFocus);
    client_->setMouseTracking(true);
    // The client area covers the window below the menu bar, so mouse events land on it; the filter
    // hands them to the window's own mouse handling.
    client_->installEventFilter(this);
    setMouseTracking(true);
    fenetres().append(this);
}

TFenetre::~TFenetre()
{
    fenetres().removeAll(this);
    // Also drops entries whose window is already gone.
    fenetres().removeAll(nullptr);
}

// Creates the bar on first call, so a window that never asks for one keeps its full height for the
// client area.
QMenuBar *TFenetre::barre_menus()
{
    if (!barre_) {
        barre_ = new QMenuBar(this);
        barre_->setObjectName(QStringLiteral("barre_menus"));
        barre_->setNativeMenuBar(false);
        barre_->setFocusPolicy(Qt::NoFocus);
        brancher_menu(barre_);
        // barre_ is already set here, which makes the client area move down below the new bar.
        placer_client();
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        barre_->show();
    }
    return barre_;
}

TElementMenu *TFenetre::ajouter_menu(const QString &nom, const QString &legende)
{
    QMenu *m = new QMenu(legende, barre_menus());
    m->setObjectName(nom);
    brancher_menu(m);
    barre_menus()->addMenu(m);
    m->menuAction()->setObjectName(nom);
    auto *e = new TElementMenu(this, m->menuAction(), m);
    e->setObjectName(nom);
    return e;
}

TElementMenu *TFenetre::ajouter_commande(const QString &nom, const QString &legende)
{
    QAction *a = barre_menus()->addAction(legende);
    a->setObjectName(nom);
    auto *e = new TElementMenu(this, a, nullptr);
    e->setObjectName(nom);
    return e;
}

void TFenetre::set_couleur(TColor c)
{
    ::set_couleur(this, c);
}

// Places the bar at the top and gives the rest to the client area: in a window 300 high with a bar
// of 22, the client starts at 22 and is 278 high. A window lower than its bar gets a client of
// height 0, not a negative one.
void TFenetre::placer_client()
{
    int haut = 0;
    if (barre_) {
        const int h = barre_->sizeHint().height();
        barre_->setGeometry(0, 0, width(), h);
        haut = h;
    }
    client_->setGeometry(0, haut, width(), qMax(0, height() - haut));
}

void TFenetre::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placer_client();
}

// ---- focus -------------------------------------------------------------

bool TFenetre::focaliser(QWidget *cible)
{
    // A window moves the focus among its own controls only; a null target or one in another window
    // is refused.
    if (!cible || cible->window() != this)
        return false;
    if (!isVisible()) {
        // A hidden window only remembers where its focus goes when shown.
        actif_ = cible;
        actif_muet_ = false;
        // Keeps focus_recu from treating this setFocus as a move, so neither Exit nor Enter runs
        // while the window is hidden.
        Drapeau d(en_focalisation_);
        cible->setFocus(Qt::OtherFocusReason);
        if (auto *e = qobject_cast<QLineEdit *>(cible))
            e->selectAll();
        return true;
    }
    if (!cible->isVisible() || !cible->isEnabled())
        return false;
    return changer_focus(cible, Qt::OtherFocusReason);
}

// Does the whole move: Exit of the old control, new record, Qt's focus, selection, Enter of the
// new one. Returns false when the move was overtaken by another or its target vanished.
bool TFenetre::changer_focus(QWidget *cible_brute, Qt::FocusReason raison)
{
    oubli_recent_ = false;
    QPointer<QWidget> cible = cible_brute;
    // Numbers each request so that a nested one can be detected. If request 5 runs an Exit that
    // moves the focus elsewhere, that becomes request 6; back here, 6 differs from 5 and request 5
    // gives up.
    const quint64 demande = ++numero_demande_;
    QPointer<QWidget> ancien = actif_;
    if (ancien && ancien != cible && !actif_muet_) {
        TControle *c = controle_de(ancien);
        // An Exit handler that moves the focus comes back into this method while the old control
        // is still the recorded one; the set keeps its Exit from running again inside itself.
        if (c && c->OnExit && !sorties_en_cours_.contains(ancien.data())) {
            QWidget *cle = ancien.data();
            sorties_en_cours_.insert(cle);
            // Undoes both changes however the scope is left. The previous destination_ is put back
            // rather than cleared, because Exits can be nested.
            struct Retrait {
                QSet<QWidget *> &s;
                QWidget *w;
                QPointer<QWidget> &destination;
                QPointer<QWidget> avant;
                ~Retrait()
                {
                    s.remove(w);
                    destination = avant;
                }
            } retrait{sorties_en_cours_, cle, destination_, destination_};
            destination_ = cible;
            plateforme::appeler(c->OnExit);
        }
        if (numero_demande_ != demande)
            return false;   // a focus move made inside the Exit won
        // The Exit handler may have destroyed the target, which the QPointer then shows as null.
        if (!cible)
            return false;
    }
    const bool entree = ancien != cible;
    actif_ = cible;
    actif_muet_ = false;
    // When the move started from a Qt focus event, the target already has Qt's focus and needs no
    // second call.
    if (QApplication::focusWidget() != cible) {
        Drapeau d(en_focalisation_);
        cible->setFocus(raison);
    }
    // Entering a field from the keyboard or from code selects its text; Qt
    // itself does it for Tab.
    if (raison != Qt::MouseFocusReason && entree)
        if (auto *e = qobject_cast<QLineEdit *>(cible.data()))
            e->selectAll();
    if (entree && cible)
        if (TControle *c = controle_de(cible))
            plateforme::appeler(c->OnEnter);
    // False here means that the Enter handler itself started another move.
    return numero_demande_ == demande;
}

void TFenetre::focus_recu(QWidget *w, Qt::FocusReason raison)
{
    // The window is moving Qt's focus itself; the record is handled by the code that raised the
    // flag.
    if (en_focalisation_ > 0)
        return;
    if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason
        || raison == Qt::MenuBarFocusReason) {
        // Back from a dialog, a menu or another window: our record holds.
        if (!actif_) {
            actif_ = w;
            // A control adopted this way got no Enter, so its Exit is held back until
            // controle_utilise reports that it is really used.
            actif_muet_ = true;
        } else if (actif_ != w)
            restaurer_focus();
        return;
    }
    if (oubli_recent_ && raison == Qt::TabFocusReason && !actif_) {
        // Qt passing the focus on from a control that was just hidden.
        oubli_recent_ = false;
        actif_ = w;
        actif_muet_ = true;
        return;
    }
    // Qt gave the focus to the control already on record: nothing was left or entered, so no
    // handler runs.
    if (w == actif_)
        return;
    changer_focus(w, raison);
}

// Forgets the record if the focused control is w or lies inside it, without running Exit.
// oubli_recent_ then tells focus_recu that the next Tab move is Qt passing the focus on, not the
// user.
void TFenetre::controle_masque(QWidget *w)
{
    if (actif_ && englobe(w, actif_)) {
        actif_ = nullptr;
        oubli_recent_ = true;
    }
    // Qt passes its focus on from a hidden control only after this, and leaves
    // it on the hidden control when no other takes it: the control would get
    // the keys while hidden, and once shown a click would not move Qt's focus,
    // so the window would never record it and the click would be dropped.
    // Pass it on now; with nowhere to go, the keys go to the window.
    QWidget *qt = QApplication::focusWidget();
    if (w->isHidden() && isVisible() && qt && englobe(w, qt)) {
        // This arrives in focus_recu with the Tab reason, which is what its oubli_recent_ branch
        // expects; the next control is then adopted without Enter.
        focusNextPrevChild(true);
        if (QApplication::focusWidget() == qt)
            qt->clearFocus();
    }
}

void TFenetre::controle_utilise(QWidget *w)
{
    // w may be a part of the control (an item of a radio group).
    if (actif_ && englobe(actif_, w))
        actif_muet_ = false;
}

// Brings Qt's focus back to the recorded control. The move runs no Exit or Enter and leaves the
// selection of an edit field to Qt, since for the program the focus never left.
void TFenetre::restaurer_focus()
{
    if (!actif_ || !actif_->isVisible() || !actif_->isEnabled())
        return;
    if (QApplication::focusWidget() == actif_)
        return;
    Drapeau d(en_focalisation_);
    actif_->setFocus(Qt::OtherFocusReason);
}

// ---- activation --------------------------------------------------------

TFenetre *TFenetre::active() { return g_active.data(); }

void TFenetre::activer()
{
    if (!isVisible())
        return;
    if (QApplication::activeWindow() != this) {
        activateWindow();
        // activateWindow() is a request that the window system may delay or ignore; the call below
        // sets Qt's active window directly.
        if (QApplication::activeWindow() != this) {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(this);
            QT_WARNING_POP
        }
    }
    // Done before the test on g_active, because a window that is still the active one may have
    // lost Qt's focus to a dialog.
    restaurer_focus();
    // The activation above can reach event() at once, which sets g_active and runs OnActivate;
    // returning here keeps the handler from running twice.
    if (g_active == this)
        return;
    g_active = this;
    fenetres().removeAll(this);
    fenetres().append(this);
    plateforme::appeler(OnActivate);
}

void TFenetre::montrer()
{
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    // Needed for a window that was already visible, for which show() sends no new show event.
    // After a fresh show, showEvent has normally activated it already and this runs no second
    // OnActivate.
    activer();
}

void TFenetre::cacher()
{
    hide();
}

bool TFenetre::eventFilter(QObject *o, QEvent *e)
{
    if (o == client_) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return traiter_souris(client_, e);
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

bool TFenetre::event(QEvent *e)
{
    // Covers activations that do not come from activer, such as a click on the window. If it was
    // already the active one, just the focus is restored.
    if (e->type() == QEvent::WindowActivate) {
        if (g_active != this) {
            g_active = this;
            fenetres().removeAll(this);
            fenetres().append(this);
            restaurer_focus();
            plateforme::appeler(OnActivate);
        } else {
            restaurer_focus();
        }
    }
    return QWidget::event(e);
}

void TFenetre::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; the program did not show anything.
    if (e->spontaneous())
        return;
    if (!deja_montree_) {
        // Set before the call, so OnShow runs once in the life of the window even if the handler
        // hides and shows it again.
        deja_montree_ = true;
        plateforme::appeler(OnShow);
    }
    // Showing a window activates it, as on the old platform.
    if (isVisible())
        activer();
}

void TFenetre::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous())
        return;
    // Its record is forgotten without Exit.
    actif_ = nullptr;
    actif_muet_ = false;
    oubli_recent_ = false;
    plateforme::appeler(OnHide);
    if (g_active == this) {
        g_active = nullptr;
        // The window active before it takes over.
        const auto l = fenetres();
        // Goes through a copy from the most recent window back, because activer reorders the
        // shared list. With A, B, C in the list, C hiding and B already hidden, A is activated. If
        // none is visible, there is no active window.
        for (auto it = l.rbegin(); it != l.rend(); ++it)
            if (*it && *it != this && (*it)->isVisible()) {
                (*it)->activer();
                break;
            }
    }
}

void TFenetre::closeEvent(QCloseEvent *e)
{
    bool peut = true;
    // The handler refuses the close by setting peut to false; without a handler the window closes.
    if (OnCloseQuery)
        plateforme::appeler(OnCloseQuery, peut);
    if (!peut) {
        e->ignore();
        return;
    }
    e->accept();
    plateforme::appeler(OnClose);
    if (principale_) {
        for (const auto &f : fenetres())
            if (f && f != this)
                f->hide();
        aide::quitter();
        // With no event loop running in this thread there is nothing to quit.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::quit();
    }
}

bool TFenetre::touche_annuler()
{
    if (bouton_annuler_ && bouton_annuler_->isVisible() && bouton_annuler_->isEnabled()) {
        // A TBouton goes through cliquer, which moves the focus first and so runs the Exit of the
        // current control. Esc counts as used even if that Exit turned the click away.
        if (auto *b = qobject_cast<TBouton *>(bouton_annuler_.data()))
            b->cliquer();
        else
            bouton_annuler_->click();
        return true;
    }
    return false;
}

void TFenetre::keyPressEvent(QKeyEvent *e)
{
    e->accept();
    int vk = vk_de(e);
    if (vk == VK_ESCAPE && touche_annuler())
        return;
    if (OnKeyDown) {
        plateforme::appeler(OnKeyDown, vk, e->modifiers());
        // A handler that sets the key to 0 swallows it: OnKeyPress does not run.
        if (vk == 0)
            return;
    }
    QChar c = caractere_de(e);
    if (!c.isNull() && OnKeyPress)
        plateforme::appeler(OnKeyPress, c);
}

void TFenetre::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    int vk = vk_de(e);
    if (OnKeyUp)
        plateforme::appeler(OnKeyUp, vk, e->modifiers());
}


// ---- scroll box --------------------------------------------------------

TScrollBox::TScrollBox(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    contenu_ = new QWidget;
    contenu_->setObjectName(QStringLiteral("contenu"));
    contenu_->setMouseTracking(true);
    contenu_->setFocusPolicy(Qt::NoFocus);
    setWidget(contenu_);
    // The content keeps the size that ajuster gives it; if Qt resized it to the viewport, there
    // would be nothing to scroll.
    setWidgetResizable(false);
    viewport()->setMouseTracking(true);
    contenu_->installEventFilter(this);
    show();
}

void TScrollBox::set_aligne_client(bool oui)
{
    aligne_client_ = oui;
    if (oui && parentWidget()) {
        parentWidget()->installEventFilter(this);
        setGeometry(parentWidget()->rect());
    }
    ajuster();
}

void TScrollBox::set_barres(bool visibles)
{
    const auto p = visibles ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(p);
    setVerticalScrollBarPolicy(p);
}

void TScrollBox::set_couleur(TColor c)
{
    ::set_couleur(this, c);
    ::set_couleur(viewport(), c);
    ::set_couleur(contenu_, c);
}

// Makes the content as large as the viewport or as the far edges of its children, whichever is
// more. QRect's right() and bottom() are inclusive, hence the + 1: in a viewport of 200 by 100, a
// child at (150, 80) of 100 by 50 ends at 249 and 129 and gives 250 by 130. Testing isHidden()
// counts children whose window is not shown yet.
void TScrollBox::ajuster()
{
    QRect r(0, 0, viewport()->width(), viewport()->height());
    for (QObject *o : contenu_->children())
        if (auto *w = qobject_cast<QWidget *>(o))
            if (!w->isHidden())
                r = r.united(w->geometry());
    const QSize s(qMax(r.right() + 1, viewport()->width()), qMax(r.bottom() + 1, viewport()->height()));
    if (contenu_->size() != s)
        contenu_->resize(s);
}

bool TScrollBox::eventFilter(QObject *o, QEvent *e)
{
    if (o == parentWidget() && aligne_client_ && e->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        ajuster();
    } else if (o == contenu_) {
        switch (e->type()) {
        case QEvent::ChildAdded:
            // Children are watched from the moment they are added, so that their later moves,
            // resizes, shows and hides reach the last branch below. The event can come while the
            // child is still being built, and isWidgetType() is valid even then.
            if (auto *ce = static_cast<QChildEvent *>(e); ce->child()->isWidgetType())
                ce->child()->installEventFilter(this);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // With no mouse handler set, the event goes on to Qt's normal treatment.
            if (OnMouseDown || OnMouseUp || OnMouseMove || OnClick || OnDblClick)
                return traiter_souris(contenu_, e);
            break;
        default:
            break;
        }
    } else if (o->isWidgetType() && static_cast<QWidget *>(o)->parentWidget() == contenu_) {
        // The event is not consumed: the child still receives it after the content has been
        // resized.
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show
            || e->type() == QEvent::Hide)
            ajuster();
    }
    return QScrollArea::eventFilter(o, e);
}
