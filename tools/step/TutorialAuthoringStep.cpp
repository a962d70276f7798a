/*
 * Converts a tutorial step into scene objects and back. The constructor builds one inactive mock
 * for each supported type, InsertFromScriptableObjData fills and activates those a step uses, and
 * ConvertToTutorialStepData reads the active ones. The Retrieve and Fill helpers are the two
 * directions of the same mapping, so a field added to one belongs in the other. CanHold tells
 * beforehand whether a step fits one mock per type.
 */
#include "step/TutorialAuthoringStep.h"

#include <algorithm>
#include <set>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gb {

namespace {

/// Centred on its parent, that far up.
Text* AddLabel(SceneObject& parent, const std::string& text, float y) {
    SceneObject* label = SceneObject::Create("label", &parent);
    label->Rect().SetAnchoredPosition({0, y});
    Text* shown = label->Add<Text>();
    shown->text = text;
    shown->outline = true;
    return shown;
}

void FillTransformData(TutorialUIData& data, const RectTransform& rt) {
    data.localPosition = Vec3(rt.AnchoredPosition(), rt.Object()->LocalPosition().z);
    data.localScale = rt.Object()->LocalScale();
    data.localRotation = rt.Object()->LocalEulerAngles();
    data.size = rt.Size();
    // One pair of numbers serves as both anchor and pivot. RetrieveTransformData sets the two
    // alike, so reading the pivot is enough.
    data.xAnchor = rt.Pivot().x;
    data.yAnchor = rt.Pivot().y;
}

void FillTextData(TutorialUIData& data, const Text& dialogueText, const Text* charNameText) {
    data.fontSize = dialogueText.fontSize;
    data.copyEnumText = dialogueText.text;
    // Without a name label the value copied from the loaded element stays.
    if (charNameText) data.copyEnumCharacterName = charNameText->text;
}

void RetrieveTransformData(RectTransform& rt, const TutorialUIData& data) {
    const Vec2 anchor(data.xAnchor, data.yAnchor);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetSize(data.size);
    // This call is needed for z. The anchored position comes after it, so that x and y end up
    // measured from the anchors set above.
    rt.Object()->SetLocalPosition(data.localPosition);
    rt.SetAnchoredPosition(Vec2(data.localPosition));
    rt.Object()->SetLocalScale(data.localScale);
    rt.Object()->SetLocalEulerAngles(data.localRotation);
}

void RetrieveTextData(Text& text, const TutorialUIData& data) {
    // A size of zero or less means none was given, and the label keeps its own.
    if (data.fontSize > 0) text.fontSize = data.fontSize;
    text.text = data.copyEnumText;
}

}  // namespace

TutorialAuthoringStep::TutorialAuthoringStep(SceneObject& canvas) {
    using Type = TutorialUIType;
    for (const Type type :
         {Type::Spotlight, Type::Hand, Type::TextBlur, Type::Text, Type::ArrowShort, Type::ArrowLong}) {
        SceneObject* object = SceneObject::Create(EnumName(type), &canvas);
        Mock& mock = mocks[type];
        mock.loaded.type = type;
        mock.rt = &object->Rect();
        object->Add<Image>()->SetAlpha(0.4f);
        const bool speaks = type == Type::Text || type == Type::TextBlur;
        // Other types show their own name as a caption. It is not stored in mock.text, so it never
        // gets into a step.
        Text* label = AddLabel(*object, speaks ? "" : EnumName(type), 0);
        if (speaks) mock.text = label;
        if (type == Type::Text) mock.charNameText = AddLabel(*object, mock.loaded.copyEnumCharacterName, 80);
        object->SetActive(false);
    }
}

// Elements come out in the order of the map's keys, whatever order the loaded step had. Each
// starts as a copy of the loaded data, and the fields a mock shows are then written over it.
TutorialStepData TutorialAuthoringStep::ConvertToTutorialStepData() const {
    TutorialStepData step;
    for (const auto& [type, mock] : mocks) {
        if (!mock.rt->Object()->IsActive()) continue;
        TutorialUIData& data = step.datas.emplace_back(mock.loaded);
        FillTransformData(data, *mock.rt);
        if (mock.text) FillTextData(data, *mock.text, mock.charNameText.Get());
    }
    return step;
}

// If a type occurs twice the later element wins, and a type without a mock is skipped.
void TutorialAuthoringStep::InsertFromScriptableObjData(const TutorialStepData& step) {
    for (const TutorialUIData& data : step.datas) {
        const auto found = mocks.find(data.type);
        if (found == mocks.end()) continue;
        Mock& mock = found->second;
        mock.loaded = data;
        mock.rt->Object()->SetActive(true);
        RetrieveTransformData(*mock.rt, data);
        if (mock.text) RetrieveTextData(*mock.text, data);
        if (mock.charNameText) mock.charNameText->text = data.copyEnumCharacterName;
    }
}

bool TutorialAuthoringStep::CanHold(const TutorialStepData& step) const {
    std::set<TutorialUIType> types;
    return std::ranges::all_of(step.datas, [&](const TutorialUIData& data) {
        // insert reports false for a type already seen, so a second Hand fails the test.
        return mocks.contains(data.type) && types.insert(data.type).second;
    });
}

}  // namespace gb
