/*
 * Defines the records that carry the input of a showing, and the tables that let templates fill
 * them by field name. A record type lists its members once in DeclareFields; RecordFields turns
 * that list into read and copy functions. The codec at the end uses the table to route each
 * template field into the one record a screen holds, and to copy that record when a screen is
 * cloned. The interfaces let the frame and the layers handle a record without its concrete type.
 */
#pragma once

#include "platform/FieldList.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace UIFramework {

// The para-layer a panel is placed in.
enum class PanelPriority { None = 0, Prioritary = 1, Tutorial = 2, Blocker = 3 };
// The parameter only selects the overload for its enum type; its value is not used. A new
// enumerator needs a pair here too, or it has no name.
constexpr auto EnumNames(PanelPriority) {
    return std::array{std::pair{PanelPriority::None, "None"}, std::pair{PanelPriority::Prioritary, "Prioritary"},
                      std::pair{PanelPriority::Tutorial, "Tutorial"}, std::pair{PanelPriority::Blocker, "Blocker"}};
}

// Where a panel goes among its siblings when shown.
enum class PanelSibling { Last = 0, First = 1 };
constexpr auto EnumNames(PanelSibling) {
    return std::array{std::pair{PanelSibling::Last, "Last"}, std::pair{PanelSibling::First, "First"}};
}

// Whether a window opens at once or waits behind the current one.
enum class WindowPriority { ForceForeground = 0, Enqueue = 1 };
constexpr auto EnumNames(WindowPriority) {
    return std::array{std::pair{WindowPriority::ForceForeground, "ForceForeground"},
                      std::pair{WindowPriority::Enqueue, "Enqueue"}};
}

using Pellagon::Platform::UI::RectTransform;

// The input of one showing of a screen. The caller builds a record and never reuses it.
class IScreenProperties {
public:
    // A virtual destructor makes the type polymorphic, which the dynamic casts in
    // AUIScreenController::Show and UIFrame::ShowScreen need. As the records inherit this base
    // virtually, a static cast down from it would not compile.
    virtual ~IScreenProperties() = default;
};

class IPanelProperties : public virtual IScreenProperties {
public:
    virtual PanelPriority Priority() const = 0;
    virtual void SetPriority(PanelPriority value) = 0;
    virtual PanelSibling Sibling() const = 0;
    virtual void SetSibling(PanelSibling value) = 0;
    virtual RectTransform* FitPanel() const = 0;
    virtual void SetFitPanel(RectTransform* value) = 0;
};

class IWindowProperties : public virtual IScreenProperties {
public:
    virtual ::UIFramework::WindowPriority WindowQueuePriority() const = 0;
    virtual void SetWindowQueuePriority(::UIFramework::WindowPriority value) = 0;
    virtual bool HideOnForegroundLost() const = 0;
    virtual void SetHideOnForegroundLost(bool value) = 0;
    virtual bool IsPopup() const = 0;
    virtual void SetIsPopup(bool value) = 0;
    // When false, AWindowController::SetProperties overwrites the hide rule, queue priority and
    // popup flag of this record with those of the record the window already holds. When true, the
    // caller's own values stand.
    virtual bool SuppressTemplateProperties() const = 0;
    virtual void SetSuppressTemplateProperties(bool value) = 0;
};

// The fields of a properties record by the names a template's "properties" block gives them. A
// record type declares them once in a static template DeclareFields(RecordFields<R>&), calling
// its base's first.
template <class R>
class RecordFields {
public:
    // One member with its type erased: read fills it from JSON and returns the codec's problem
    // text, copy carries it from one record to another through the clone map.
    struct Field {
        std::string name;
        std::function<std::string(R&, const nlohmann::json&, std::vector<Pellagon::Platform::PendingReference>&)> read;
        std::function<void(const R&, R&, const Pellagon::Platform::CloneMap&)> copy;
    };

    // B is the class that declares the member, which may be a base of R. For a record derived from
    // PanelProperties, &PanelProperties::priority gives B as PanelProperties while the closures
    // still work on the derived record.
    template <class B, class M>
    RecordFields& Add(std::string name, M B::*member) {
        static_assert(std::is_base_of_v<B, R>);
        using Codec = Pellagon::Platform::FieldCodec<M>;
        // The read closure needs the name as well, and the original is moved into the entry before
        // that closure is built.
        std::string fieldName = name;
        fields_.push_back({std::move(name),
                           [member, fieldName](R& record, const nlohmann::json& json,
                                               std::vector<Pellagon::Platform::PendingReference>& refs) {
                               return Codec::Read(json, record.*member, refs, fieldName);
                           },
                           [member](const R& from, R& to, const Pellagon::Platform::CloneMap& map) {
                               Codec::Copy(from.*member, to.*member, map);
                           }});
        // Returning the table lets DeclareFields chain its calls.
        return *this;
    }

    const std::vector<Field>& Fields() const { return fields_; }
    // Searches in the order of declaration and gives null for an unknown name. The pointer leads
    // into fields_, so a later Add may invalidate it; the shared table from Of is const and does
    // not change.
    const Field* Find(std::string_view name) const {
        for (const auto& field : fields_)
            if (field.name == name)
                return &field;
        return nullptr;
    }

    // The table of R, made once.
    static const RecordFields& Of() {
        // A local static is built on the first call, once even with several threads, and each
        // record type R has its own.
        static const RecordFields table = [] {
            RecordFields fields;
            R::DeclareFields(fields);
            return fields;
        }();
        return table;
    }

private:
    std::vector<Field> fields_;
};

class PanelProperties : public IPanelProperties {
public:
    PanelPriority priority = PanelPriority::None;
    PanelSibling sibling = PanelSibling::Last;
    RectTransform* fitPanel = nullptr;  // a child area kept below the screen's unsafe top

    PanelPriority Priority() const override { return priority; }
    void SetPriority(PanelPriority value) override { priority = value; }
    PanelSibling Sibling() const override { return sibling; }
    void SetSibling(PanelSibling value) override { sibling = value; }
    RectTransform* FitPanel() const override { return fitPanel; }
    void SetFitPanel(RectTransform* value) override { fitPanel = value; }

    template <class R>
    static void DeclareFields(RecordFields<R>& fields) {
        fields.Add("priority", &PanelProperties::priority)
            .Add("sibling", &PanelProperties::sibling)
            .Add("fitPanel", &PanelProperties::fitPanel);
    }
};

// The suppress flag is a plain member like the others (suppressTemplateProperties), since C++
// gives a member and its accessor different names; templates spell it "SuppressTemplateProperties".
class WindowProperties : public IWindowProperties {
public:
    // True only for a default-built record, such as the one a screen starts with; the other two
    // constructors set it to false unless told otherwise.
    bool hideOnForegroundLost = true;
    ::UIFramework::WindowPriority windowQueuePriority = ::UIFramework::WindowPriority::ForceForeground;
    bool isPopup = false;
    bool suppressTemplateProperties = false;

    WindowProperties() = default;
    // Explicit, so that a bare bool does not turn into a record. The queue priority stays
    // ForceForeground and isPopup stays false.
    explicit WindowProperties(bool suppressTemplateProperties)
        : hideOnForegroundLost(false), suppressTemplateProperties(suppressTemplateProperties) {}
    // The values given here last only if the record suppresses the template's.
    // WindowProperties(Enqueue) starts with Enqueue and hideOnForegroundLost false; shown on a
    // window whose held record has ForceForeground and true, it ends up with ForceForeground and
    // true. Passing true as the third argument keeps Enqueue and false.
    explicit WindowProperties(::UIFramework::WindowPriority priority, bool hideOnForegroundLost = false,
                              bool suppressTemplateProperties = false)
        : hideOnForegroundLost(hideOnForegroundLost),
          windowQueuePriority(priority),
          suppressTemplateProperties(suppressTemplateProperties) {}

    ::UIFramework::WindowPriority WindowQueuePriority() const override { return windowQueuePriority; }
    void SetWindowQueuePriority(::UIFramework::WindowPriority value) override { windowQueuePriority = value; }
    bool HideOnForegroundLost() const override { return hideOnForegroundLost; }
    void SetHideOnForegroundLost(bool value) override { hideOnForegroundLost = value; }
    bool IsPopup() const override { return isPopup; }
    void SetIsPopup(bool value) override { isPopup = value; }
    bool SuppressTemplateProperties() const override { return suppressTemplateProperties; }
    void SetSuppressTemplateProperties(bool value) override { suppressTemplateProperties = value; }

    template <class R>
    static void DeclareFields(RecordFields<R>& fields) {
        fields.Add("hideOnForegroundLost", &WindowProperties::hideOnForegroundLost)
            .Add("windowQueuePriority", &WindowProperties::windowQueuePriority)
            .Add("isPopup", &WindowProperties::isPopup)
            .Add("SuppressTemplateProperties", &WindowProperties::suppressTemplateProperties);
    }
};

// Limits the codec below to shared pointers whose type is a screen record with a field table,
// leaving other shared pointers alone.
template <class R>
concept ScreenPropertiesRecord = std::is_base_of_v<IScreenProperties, R> && requires(RecordFields<R>& fields) {
    R::DeclareFields(fields);
};

}  // namespace UIFramework

namespace Pellagon::Platform {

// A screen's held record, filled from its template's "properties" block: each of the record's
// fields is a field of the screen under the same name, all reading into the one record.
template <UIFramework::ScreenPropertiesRecord R>
struct FieldCodec<std::shared_ptr<R>> {
    static std::string Read(const nlohmann::json& json, std::shared_ptr<R>& value, std::vector<PendingReference>& refs,
                            const std::string& field) {
        // The name of the screen's field doubles as the name of the record's member, so a field
        // bound to properties must carry a name the record declares.
        const auto* recordField = UIFramework::RecordFields<R>::Of().Find(field);
        if (recordField == nullptr)
            return "is not a field of the properties record";
        // A record is made only when there is none. Each further field writes into the same one,
        // so "isPopup" read after "hideOnForegroundLost" keeps the earlier value.
        if (!value)
            value = std::make_shared<R>();
        return recordField->read(*value, json, refs);
    }
    // Gives the clone its own record, so a change to one screen's properties does not reach the
    // other. Each call builds the whole record anew, so repeating it for another field name gives
    // the same contents.
    static void Copy(const std::shared_ptr<R>& from, std::shared_ptr<R>& to, const CloneMap& map) {
        if (!from) {
            to = nullptr;
            return;
        }
        // The copy constructor brings over every member, including those without a declared field.
        // The loop then redoes the declared ones through the map, because a plainly copied pointer
        // such as fitPanel would still lead to the source's child.
        to = std::make_shared<R>(*from);
        for (const auto& field : UIFramework::RecordFields<R>::Of().Fields())
            field.copy(*from, *to, map);
    }
};

}  // namespace Pellagon::Platform
