/*
 * Puts itself between callers and the page functions. A call the linker redirects lands in a
 * __wrap_ function, which hands a label and a closure over the matching __real_ function to
 * note(). That appends the label to a shared list, runs the closure and then the hook, if one is
 * set. List and hook live as long as the process, so a test that needs an empty start calls
 * clear() and resets the hook itself.
 */
#include "pagecalls.h"

class CCameraSet;
class CCameraStorageInfo;
class CDeviceInfo;
class CUserInfo;

namespace {

// A function-local static is built on first use, so the list exists however early a wrapped call
// comes.
QStringList& noted()
{
    static QStringList calls;
    return calls;
}

std::function<void(const QString&)>& hook()
{
    static std::function<void(const QString&)> h;
    return h;
}

// Notes the call, lets the page do its own part, then runs the hook.
template <typename Real>
void note(const QString& call, Real real)
{
    // Noted before the page runs, so a wrapped call made inside real() is listed after its caller.
    noted().append(call);
    real();
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (hook())
        hook()(call);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QStringList PageCalls::calls()
{
    return noted();
}

void PageCalls::clear()
{
    noted().clear();
}

void PageCalls::setHook(const std::function<void(const QString&)>& h)
{
    hook() = h;
}

// The member functions by their linker names; the object comes first, as in
// any member call of this ABI.
extern "C" {
// The mangled name encodes class, function and parameter types but not the return type. A changed
// parameter list needs a new symbol here, and the return type must be matched by hand.
void __real__ZN10CCameraSet8loadInfoERK7QStringS2_(CCameraSet*, const QString&, const QString&);
bool __real__ZN10CCameraSet8saveInfoEv(CCameraSet*);
void __real__ZN10CCameraSet8stopPlayEv(CCameraSet*);
void __real__ZN18CCameraStorageInfo8loadInfoERK7QString(CCameraStorageInfo*, const QString&);
bool __real__ZN18CCameraStorageInfo8saveInfoEb(CCameraStorageInfo*, bool);
void __real__ZN9CUserInfo8loadInfoERK7QString(CUserInfo*, const QString&);
bool __real__ZN9CUserInfo8saveInfoEb(CUserInfo*, bool);
void __real__ZN11CDeviceInfo8initInfoERK7QString(CDeviceInfo*, const QString&);

void __wrap__ZN10CCameraSet8loadInfoERK7QStringS2_(CCameraSet* page, const QString& name, const QString& guid)
{
    note(QStringLiteral("camera.loadInfo ") + name,
         [&] { __real__ZN10CCameraSet8loadInfoERK7QStringS2_(page, name, guid); });
}

bool __wrap__ZN10CCameraSet8saveInfoEv(CCameraSet* page)
{
    // note() ignores what the closure returns, so the page's answer comes out through this
    // captured variable.
    bool left = true;
    note(QStringLiteral("camera.saveInfo"), [&] { left = __real__ZN10CCameraSet8saveInfoEv(page); });
    return left;
}

void __wrap__ZN10CCameraSet8stopPlayEv(CCameraSet* page)
{
    note(QStringLiteral("camera.stopPlay"), [&] { __real__ZN10CCameraSet8stopPlayEv(page); });
}

void __wrap__ZN18CCameraStorageInfo8loadInfoERK7QString(CCameraStorageInfo* page, const QString& name)
{
    note(QStringLiteral("storage.loadInfo ") + name, [&] { __real__ZN18CCameraStorageInfo8loadInfoERK7QString(page, name); });
}

bool __wrap__ZN18CCameraStorageInfo8saveInfoEb(CCameraStorageInfo* page, bool group)
{
    bool left = true;
    note(QStringLiteral("storage.saveInfo ") + flag(group), [&] { left = __real__ZN18CCameraStorageInfo8saveInfoEb(page, group); });
    return left;
}

void __wrap__ZN9CUserInfo8loadInfoERK7QString(CUserInfo* page, const QString& name)
{
    note(QStringLiteral("users.loadInfo ") + name, [&] { __real__ZN9CUserInfo8loadInfoERK7QString(page, name); });
}

bool __wrap__ZN9CUserInfo8saveInfoEb(CUserInfo* page, bool group)
{
    bool left = true;
    note(QStringLiteral("users.saveInfo ") + flag(group), [&] { left = __real__ZN9CUserInfo8saveInfoEb(page, group); });
    return left;
}

void __wrap__ZN11CDeviceInfo8initInfoERK7QString(CDeviceInfo* page, const QString& name)
{
    note(QStringLiteral("hardware.initInfo ") + name, [&] { __real__ZN11CDeviceInfo8initInfoERK7QString(page, name); });
}
}
