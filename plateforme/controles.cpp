/*
 * Gives Qt widgets the event order of the old platform: Qt's signals and overridden events end up
 * in the std::function handlers that the windows set. In the controls that route their keys, a
 * press goes through router_touche first, and the control then acts on what comes back. Focus
 * changes are reported to the TFenetre, which a click made by code asks whether the control really
 * became the active one. A handler may destroy the control that runs it, hence the QPointer checks
 * after such calls. The counters en_frappe_ and en_maj_ tell edits by the user from changes by the
 * program.
 */
#include "controles.h"

#include "fenetre.h"
#include "garde.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// A control made after its window is shown appears at once, as the old
// platform's controls do; before, it shows with its window.
void montrer_si_visible(QWidget *w)
{
    // Qt does not show a child added to a parent that is already visible. The constructors call
    // this last, once the control is set up.
    if (w->parentWidget() && w->parentWidget()->isVisible())
        w->show();
}
} // namespace

// ---- edit field --------------------------------------------------------

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The context menu and drops would change the text without passing the key filter, so both are
    // off.
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFrame(true);
    connect(this, &QLineEdit::textChanged, this, &TEdit::texte_change);
    montrer_si_visible(this);
}

// Runs for typing and for setText alike. modifie_ becomes true for a change made inside editer()
// and false for a write by the program. Both members are set before OnChange, which may read them
// or write the text again; a write made there while the user types still counts as typed, since
// en_frappe_ is above 0.
void TEdit::texte_change(const QString &t)
{
    // Compare here rather than trust Qt: the same text runs nothing.
    if (t == precedent_)
        return;
    precedent_ = t;
    modifie_ = en_frappe_ > 0;
    plateforme::appeler(OnChange);
}

void TEdit::set_couleur(TColor c)
{
    couleur_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Base, qcouleur(c));
    setPalette(p);
}

void TEdit::set_couleur_police(TColor c)
{
    couleur_police_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Text, qcouleur(c));
    setPalette(p);
}

// Every edit by the user goes through here; a read-only field then runs nothing. en_frappe_ is a
// counter, so nested edits keep it above 0 until the outermost one ends, and Fin lowers it even
// when f throws.
void TEdit::editer(const std::function<void()> &f)
{
    if (lecture_seule_)
        return;
    ++en_frappe_;
    struct Fin {
        int &n;
        ~Fin() { --n; }
    } fin{en_frappe_};
    f();
}

void TEdit::inserer(QChar c)
{
    if (casse_ == TCasse::majuscules)
        c = c.toUpper();
    else if (casse_ == TCasse::minuscules)
        c = c.toLower();
    // The insertion replaces the selection, so selected characters do not count: with a limit of
    // 5, a full field with 2 characters selected has a length of 3 and accepts the new one. A
    // limit of 0 or less means none.
    const int longueur = text().size() - selectedText().size();
    if (limite_ > 0 && longueur >= limite_)
        return;
    editer([&] { insert(QString(c)); });
}

// The filter for a character that comes without a key event, as composed text does: the window's
// preview first, then the field's own OnKeyPress. Either may replace the character, or refuse it
// by making it null. KeyDown has no part here.
void TEdit::frapper(QChar c)
{
    QPointer<TEdit> moi(this);
    QChar car = c;
    TFenetre *f = fenetre();
    if (f && f->apercu_touches() && f->OnKeyPress) {
        plateforme::appeler(f->OnKeyPress, car);
        if (car.isNull())
            return;
    }
    if (OnKeyPress)
        plateforme::appeler(OnKeyPress, car);
    // OnKeyPress may have destroyed the field, so moi is tested before any member is used.
    if (!moi || car.isNull())
        return;
    appliquer_caractere(car);
}

// What a character left by the key filter does: editing keys edit, other
// control characters (Enter, Esc...) insert nothing, the rest goes in.
void TEdit::appliquer_caractere(QChar car)
{
    const ushort u = car.unicode();
    // Codes 1 to 26 stand for Ctrl+letter: 3 is Ctrl+C, 22 Ctrl+V, 24 Ctrl+X and 26 Ctrl+Z; 8 is
    // Backspace. Copying stays outside editer() because it changes nothing and must work in a
    // read-only field.
    switch (u) {
    case 8:
        editer([&] { backspace(); });
        return;
    case 3:
        copy();
        return;
    case 22:
        coller();
        return;
    case 24:
        editer([&] { cut(); });
        return;
    case 26:
        editer([&] { undo(); });
        return;
    default:
        break;
    }
    if (u < 32)
        return;
    inserer(car);
}

// Pastes the first line of the clipboard, one character at a time through inserer(), so that case,
// limit and read-only apply as they do to typing. "12\r\n34" pastes "12". With a limit of 4 and
// the caret after "12", pasting "3456" leaves "1234": what passes the limit is dropped.
void TEdit::coller()
{
    QString t = QApplication::clipboard()->text();
    const int nl = t.indexOf(QLatin1Char('\n'));
    if (nl >= 0)
        t.truncate(nl);
    t.remove(QLatin1Char('\r'));
    // OnColler judges the paste as a whole and takes the place of the OnKeyPress filter: a false
    // answer drops everything, otherwise the printable characters go in without OnKeyPress.
    if (OnColler) {
        bool accepte = true;
        plateforme::garde([&] { accepte = OnColler(t); });
        if (!accepte)
            return;
        for (const QChar c : t)
            if (c.unicode() >= 32)
                inserer(c);
        return;
    }
    // Each character passes the key filter as if typed.
    QPointer<TEdit> moi(this);
    // Only the field's own OnKeyPress is asked here, not the window's preview. A selection is
    // replaced by the first character that goes in, so a paste refused entirely leaves it as it
    // was.
    for (const QChar c : t) {
        if (!moi)
            return;
        if (c.unicode() < 32)
            continue;
        QChar car = c;
        if (OnKeyPress)
            plateforme::appeler(OnKeyPress, car);
        if (!moi)
            return;
        if (!car.isNull() && car.unicode() >= 32)
            inserer(car);
    }
}

void TEdit::keyPressEvent(QKeyEvent *e)
{
    // Qt passes an ignored key on to the parent widget; accepting it first keeps it in the field
    // whichever way this method returns.
    e->accept();
    QPointer<TEdit> moi(this);
    const Touche t = router_touche(e);
    if (!moi || t.avalee)
        return;
    const Qt::KeyboardModifiers m = e->modifiers();
    if (t.car.isNull()) {
        // Keys without a character: Delete edits, the caret keys move.
        switch (e->key()) {
        case Qt::Key_Delete:
            if (m & Qt::ShiftModifier)
                editer([&] { cut(); });
            else if (!(m & Qt::ControlModifier))
                editer([&] { del(); });
            return;
        case Qt::Key_Insert:
            if (m & Qt::ShiftModifier)
                coller();
            else if (m & Qt::ControlModifier)
                copy();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            QLineEdit::keyPressEvent(e);
            return;
        default:
            return;
        }
    }
    // KeyPress has run; what is left goes in.
    appliquer_caractere(t.car);
}

void TEdit::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    router_touche_relachee(e);
}

void TEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    signaler_focus(e);
}

void TEdit::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::MiddleButton) {
        e->accept();   // no paste of the selection past the key filter
        return;
    }
    if (TFenetre *f = fenetre())
        f->controle_utilise(this);
    QLineEdit::mousePressEvent(e);
}

void TEdit::mouseReleaseEvent(QMouseEvent *e)
{
    // QLineEdit pastes the mouse selection on the release of the middle button, so swallowing the
    // press alone would not be enough.
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TEdit::inputMethodEvent(QInputMethodEvent *e)
{
    // Composed text passes the key filter character by character.
    const QString t = e->commitString();
    // QLineEdit's own handler is not called, as it would insert the text directly. Only committed
    // text is used; text still being composed is ignored.
    e->accept();
    for (const QChar c : t)
        frapper(c);
}

// ---- panel -------------------------------------------------------------

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAutoFillBackground(false);
    montrer_si_visible(this);
}

void TPanel::set_legende(const QString &l)
{
    legende_ = l;
    update();
}

void TPanel::set_couleur(TColor c)
{
    couleur_ = c;
    // A colour of its own ends the see-through state. To keep the parent's background,
    // set_couleur_parent(true) must come after this call.
    couleur_parent_ = false;
    update();
}

void TPanel::set_couleur_police(TColor c)
{
    couleur_police_ = c;
    update();
}

void TPanel::set_biseau_exterieur(TBiseau b) { exterieur_ = b; update(); }
void TPanel::set_biseau_interieur(TBiseau b) { interieur_ = b; update(); }
void TPanel::set_bordure_simple(bool oui) { bordure_simple_ = oui; update(); }
void TPanel::set_alignement(TAlignement a) { alignement_ = a; update(); }
void TPanel::set_couleur_parent(bool oui) { couleur_parent_ = oui; update(); }

bool TPanel::event(QEvent *e)
{
    if (traiter_souris(this, e))
        return true;
    return QFrame::event(e);
}

// Draws one bevel a pixel wide just inside r, then shrinks r so that the next bevel or the caption
// fits within it. The bottom and right lines come second and so own the two corners they share
// with the top and left ones. A bevel of kind aucun leaves r unchanged.
static void biseau(QPainter &p, QRect &r, TBiseau b)
{
    if (b == TBiseau::aucun)
        return;
    const QColor clair = qcouleur(clBtnHighlight), sombre = qcouleur(clBtnShadow);
    const QColor &hg = b == TBiseau::releve ? clair : sombre;
    const QColor &bd = b == TBiseau::releve ? sombre : clair;
    p.setPen(hg);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(bd);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    r.adjust(1, 1, -1, -1);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    QRect r = rect();
    // Without this fill the parent shows through, since the panel does not fill its background by
    // itself.
    if (!couleur_parent_)
        p.fillRect(r, qcouleur(couleur_));
    if (bordure_simple_) {
        p.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom lines at x + width and y + height, so the
        // rectangle is made one smaller to keep them inside the widget.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // Each layer takes a pixel from every side: a panel of 100 x 40 with the simple border and
    // both bevels leaves 94 x 34 from (3, 3) for the caption.
    biseau(p, r, exterieur_);
    biseau(p, r, interieur_);
    if (!legende_.isEmpty()) {
        p.setPen(qcouleur(couleur_police_));
        p.setFont(font());
        Qt::Alignment a = Qt::AlignVCenter;
        a |= alignement_ == TAlignement::gauche ? Qt::AlignLeft
             : alignement_ == TAlignement::droite ? Qt::AlignRight
                                                  : Qt::AlignHCenter;
        p.drawText(r, int(a) | Qt::TextSingleLine, legende_);
    }
}

void TPanel::focusInEvent(QFocusEvent *e)
{
    QFrame::focusInEvent(e);
    signaler_focus(e);
}

void TPanel::keyPressEvent(QKeyEvent *e)
{
    e->accept();
    router_touche(e);
}

void TPanel::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    router_touche_relachee(e);
}

// ---- label -------------------------------------------------------------

static QString sans_esperluettes(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
                r += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        r += s[i];
    }
    return r;
}

TLabel::TLabel(QWidget *parent, const QString &legende) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAutoFillBackground(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_legende(legende);
    montrer_si_visible(this);
}

void TLabel::set_legende(const QString &l)
{
    legende_ = l;
    setText(sans_esperluettes(l));
    ajuster();
}

void TLabel::set_taille_auto(bool oui)
{
    taille_auto_ = oui;
    ajuster();
}

// Sizes the label to its caption, or puts that off until event() sees it shown. ajuste_ is set
// before the early returns because set_police only needs to know that this ran. An empty caption
// still gets a width of 1 and the height of a line.
void TLabel::ajuster()
{
    ajuste_ = true;
    if (!taille_auto_)
        return;
    // A label that would stay hidden were its window shown (it or a panel
    // round it is hidden) is measured when it shows: until then neither its
    // font nor its caption's glyphs need loading.
    a_mesurer_ = !isVisibleTo(window());
    if (a_mesurer_)
        return;
    const QFontMetrics fm(font());
    resize(qMax(1, fm.horizontalAdvance(text())), fm.height());
}

void TLabel::set_couleur(TColor c) { ::set_couleur(this, c); }
void TLabel::set_transparent(bool oui) { setAutoFillBackground(!oui); }

void TLabel::set_couleur_police(TColor c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, qcouleur(c));
    setPalette(p);
}

void TLabel::set_police(const TPolice &p)
{
    // A font that differs resizes the label through its FontChange event.
    ajuste_ = false;
    setFont(qpolice(p));
    set_couleur_police(p.Color);
    // setFont sends no FontChange when the font is the same, and ajuster() has then not run. The
    // flag avoids measuring twice when it has.
    if (!ajuste_)
        ajuster();
}

void TLabel::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        ajuster();
}

bool TLabel::event(QEvent *e)
{
    // The measuring left over by ajuster() is done before QLabel handles the event, so the label
    // has its size before it is painted.
    if (e->type() == QEvent::Show && a_mesurer_)
        ajuster();
    if (traiter_souris(this, e))
        return true;
    return QLabel::event(e);
}

// ---- buttons -----------------------------------------------------------

TBouton::TBouton(QWidget *parent, const QString &legende) : QPushButton(legende, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // In a dialog, Qt lets Enter click an auto-default button; here Enter must follow the key
    // route instead.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { plateforme::appeler(OnClick); });
    montrer_si_visible(this);
}

void TBouton::set_couleur_police(TColor c)
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, qcouleur(c));
    setPalette(p);
}

void TBouton::set_glyphe(const QPixmap &p)
{
    setIcon(QIcon(p));
    setIconSize(p.size());
}

// A click from code on a control that takes the focus: only on a shown,
// enabled control, and not when the old control's Exit took the focus away.
static bool prendre_focus_du_clic(QWidget *w, TFenetre *f)
{
    if (!w->isVisible() || !w->isEnabled())
        return false;
    // Focusing w may run handlers that send the focus elsewhere, so the active control is read
    // again afterwards. A control outside a TFenetre has nobody to ask and may be clicked.
    return !f || (f->focaliser(w) && f->controle_actif() == w);
}

bool TBouton::cliquer()
{
    if (!prendre_focus_du_clic(this, fenetre()))
        return false;
    click();
    return true;
}

void TBouton::focusInEvent(QFocusEvent *e)
{
    QPushButton::focusInEvent(e);
    signaler_focus(e);
}

void TBouton::mousePressEvent(QMouseEvent *e)
{
    // Qt gave the focus before this press; when the old control's Exit took it
    // elsewhere, the click does not happen.
    if (e->button() == Qt::LeftButton) {
        // A press that never reaches QPushButton leaves the button up, so its release emits no
        // clicked signal.
        TFenetre *f = fenetre();
        if (f && f->controle_actif() != this) {
            e->accept();
            return;
        }
    }
    QPushButton::mousePressEvent(e);
}

void TBouton::keyPressEvent(QKeyEvent *e)
{
    QPointer<TBouton> moi(this);
    const Touche t = router_touche(e);
    if (!moi || t.avalee) {
        e->accept();
        return;
    }
    // The test is on the character left by the handlers, so one they replaced or refused does not
    // click. The click comes on the press; keyReleaseEvent passes nothing to Qt, which would
    // otherwise click on the release of Space.
    if (t.car == QChar(13) || t.car == QChar(' ')) {
        e->accept();
        click();
        return;
    }
    e->accept();
}

void TBouton::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    router_touche_relachee(e);
}

TBoutonRapide::TBoutonRapide(QWidget *parent, const QString &legende) : QPushButton(legende, parent)
{
    // Without focus of its own, a click here leaves the active control in place, so cliquer() has
    // no focus to ask for either.
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { plateforme::appeler(OnClick); });
    montrer_si_visible(this);
}

void TBoutonRapide::set_glyphe(const QPixmap &p)
{
    setIcon(QIcon(p));
    setIconSize(p.size());
}

bool TBoutonRapide::cliquer()
{
    if (!isVisible() || !isEnabled())
        return false;
    click();
    return true;
}

// ---- check box, radio buttons --------------------------------------------

TCaseACocher::TCaseACocher(QWidget *parent, const QString &legende) : QCheckBox(legende, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // toggled also comes from setChecked in code, so OnClick runs for a change by the program too,
    // but not when the state stays the same.
    connect(this, &QCheckBox::toggled, this, [this] { plateforme::appeler(OnClick); });
    montrer_si_visible(this);
}

void TCaseACocher::set_couleur_police(TColor c) { ::set_couleur_police(this, c); }

bool TCaseACocher::cliquer()
{
    if (!prendre_focus_du_clic(this, fenetre()))
        return false;
    click();
    return true;
}

void TCaseACocher::focusInEvent(QFocusEvent *e)
{
    QCheckBox::focusInEvent(e);
    signaler_focus(e);
}

void TCaseACocher::keyPressEvent(QKeyEvent *e)
{
    QPointer<TCaseACocher> moi(this);
    const Touche t = router_touche(e);
    e->accept();
    if (!moi || t.avalee)
        return;
    if (t.car == QChar(' '))
        click();
}

void TCaseACocher::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    router_touche_relachee(e);
}

TBoutonRadio::TBoutonRadio(QWidget *parent, const QString &legende) : QRadioButton(legende, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // When the choice moves, the button going off emits toggled as well; only the one coming on
    // runs OnClick.
    connect(this, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            plateforme::appeler(OnClick);
    });
    montrer_si_visible(this);
}

void TBoutonRadio::set_couleur_police(TColor c) { ::set_couleur_police(this, c); }

bool TBoutonRadio::cliquer()
{
    if (!prendre_focus_du_clic(this, fenetre()))
        return false;
    // setChecked(true) on a checked button emits nothing, so OnClick is called directly: a click
    // by code runs it once in both cases.
    if (isChecked())
        plateforme::appeler(OnClick);
    else
        setChecked(true);
    return true;
}

void TBoutonRadio::focusInEvent(QFocusEvent *e)
{
    QRadioButton::focusInEvent(e);
    signaler_focus(e);
}

void TBoutonRadio::keyPressEvent(QKeyEvent *e)
{
    QPointer<TBoutonRadio> moi(this);
    const Touche t = router_touche(e);
    e->accept();
    if (!moi || t.avalee)
        return;
    if (t.car == QChar(' '))
        setChecked(true);
}

void TBoutonRadio::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    router_touche_relachee(e);
}

// ---- radio group -------------------------------------------------------

TGroupeRadio::TGroupeRadio(QWidget *parent, const QString &legende) : QGroupBox(legende, parent)
{
    setFocusPolicy(Qt::NoFocus);
    montrer_si_visible(this);
}

// Replaces the items and leaves none chosen. en_maj_ keeps the buttons silent meanwhile, so
// OnClick does not run. Each new button keeps its position i in its connection, so the order of
// boutons_ must not change without rebuilding the list.
void TGroupeRadio::set_elements(const QStringList &elements)
{
    ++en_maj_;
    qDeleteAll(boutons_);
    boutons_.clear();
    for (const QString &t : elements) {
        auto *b = new QRadioButton(t, this);
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(this);
        const int i = int(boutons_.size());
        connect(b, &QRadioButton::toggled, this, [this, i](bool coche) {
            if (!coche || en_maj_ > 0)
                return;
            index_ = i;
            plateforme::appeler(OnClick);
        });
        boutons_.append(b);
        b->show();
    }
    index_ = -1;
    placer();
    --en_maj_;
}

QStringList TGroupeRadio::elements() const
{
    QStringList l;
    for (auto *b : boutons_)
        l << b->text();
    return l;
}

QRadioButton *TGroupeRadio::bouton(int i) const
{
    return i >= 0 && i < boutons_.size() ? boutons_[i] : nullptr;
}

// Chooses an item by code, -1 for none; an index out of range or already current does nothing.
// OnClick runs once, at the end, when index_ and the buttons agree.
void TGroupeRadio::set_index(int i)
{
    if (i < -1 || i >= boutons_.size() || i == index_)
        return;
    index_ = i;
    ++en_maj_;
    for (int k = 0; k < boutons_.size(); ++k) {
        // Qt refuses to uncheck the checked button of an exclusive group, so -1 could not clear
        // the choice with exclusivity left on.
        boutons_[k]->setAutoExclusive(false);
        boutons_[k]->setChecked(k == i);
        boutons_[k]->setAutoExclusive(true);
    }
    --en_maj_;
    plateforme::appeler(OnClick);
}

void TGroupeRadio::set_colonnes(int n)
{
    colonnes_ = qMax(1, n);
    placer();
}

void TGroupeRadio::set_couleur(TColor c)
{
    ::set_couleur(this, c);
    for (auto *b : boutons_)
        ::set_couleur(b, c);
}

bool TGroupeRadio::cliquer(int i)
{
    QRadioButton *b = bouton(i);
    if (!b || !isVisible() || !isEnabled())
        return false;
    // The group, not its button, must be the active control, as eventFilter reports the focus
    // under the group's name.
    if (TFenetre *f = fenetre())
        if (!f->focaliser(this) || f->controle_actif() != this)
            return false;
    // The toggled connection updates index_ and runs OnClick; an item already checked emits
    // nothing, yet the result is true.
    b->setChecked(true);
    return true;
}

void TGroupeRadio::resizeEvent(QResizeEvent *e)
{
    QGroupBox::resizeEvent(e);
    placer();
}

void TGroupeRadio::placer()
{
    // The items share the height inside the frame evenly, as the old group
    // did. Qt draws the title above the frame, not across its top line: the
    // style's contents rectangle, less the frame's lines, is what is inside.
    const int n = int(boutons_.size());
    // With no items lignes would be 0, and the height is divided by it below.
    if (n == 0)
        return;
    const QRect dedans = contentsRect().adjusted(0, 1, 0, -1);
    // Rounded up, and the items fill column after column: 5 items in 2 columns give 3 rows, so
    // item 3 starts the second column. In a group 216 wide, a column is (216 - 16) / 2 = 100 and
    // that item stands at x = 108.
    const int lignes = (n + colonnes_ - 1) / colonnes_;
    const int h = qMax(1, dedans.height() / lignes);
    const int l = qMax(1, (width() - 16) / colonnes_);
    for (int k = 0; k < n; ++k) {
        const int col = k / lignes, ligne = k % lignes;
        // A button lower than its row is centred in it: 20 high in a row of 30, it starts 5 pixels
        // down.
        const int hb = qMin(boutons_[k]->sizeHint().height(), h);
        boutons_[k]->setGeometry(8 + col * l, dedans.top() + ligne * h + (h - hb) / 2, l, hb);
    }
}

// Watches the item buttons, which hold the real focus, so that the group acts as one control. A
// focus event goes on to the button after it is reported; key events mostly stop here.
bool TGroupeRadio::eventFilter(QObject *o, QEvent *e)
{
    auto *b = qobject_cast<QRadioButton *>(o);
    if (b && boutons_.contains(b)) {
        if (e->type() == QEvent::FocusIn) {
            // The group is the control for Enter, Exit and the window's record.
            if (TFenetre *f = fenetre())
                f->focus_recu(this, static_cast<QFocusEvent *>(e)->reason());
        } else if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            QPointer<TGroupeRadio> moi(this);
            const Touche t = router_touche(k);
            if (!moi)
                return true;
            if (t.avalee)
                return true;
            // Qt moves the choice between the buttons with the arrows, and toggled then updates
            // index_. Other keys have had their route and stop here.
            if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_Left
                || k->key() == Qt::Key_Right)
                return false;
            return true;
        } else if (e->type() == QEvent::KeyRelease) {
            router_touche_relachee(static_cast<QKeyEvent *>(e));
            return true;
        }
    }
    return QGroupBox::eventFilter(o, e);
}

// ---- track bar ---------------------------------------------------------

TReglette::TReglette(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setTickPosition(QSlider::TicksBelow);
    // Runs for a move by the user and for a value set by code, as long as the value changes.
    connect(this, &QSlider::valueChanged, this, [this] { plateforme::appeler(OnChange); });
    montrer_si_visible(this);
}

void TReglette::focusInEvent(QFocusEvent *e)
{
    QSlider::focusInEvent(e);
    signaler_focus(e);
}

// ---- timer -------------------------------------------------------------

TTimer::TTimer(QObject *parent, int intervalle_ms) : QObject(parent)
{
    minuterie_.setInterval(intervalle_ms);
    connect(&minuterie_, &QTimer::timeout, this, &TTimer::declencher);
    // The timer runs from its creation; a timer meant to wait needs set_actif(false).
    minuterie_.start();
}

void TTimer::set_actif(bool oui)
{
    // Starting a timer that already runs begins its interval again from zero.
    if (oui)
        minuterie_.start();
    else
        minuterie_.stop();
}

void TTimer::set_intervalle(int ms) { minuterie_.setInterval(ms); }

void TTimer::declencher() { plateforme::appeler(OnTimer); }
