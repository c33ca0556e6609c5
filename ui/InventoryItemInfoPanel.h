#pragma once
// The detail panel of an inventory screen: title, picture and description of the chosen item, found as
// the children "ItemTitle", "ItemImage" and "ItemDescription" (a missing one is logged at creation).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace umbravox {

class InventoryItemData;

class InventoryItemInfoPanel : public engine::Component {
  public:
    engine::Ref<engine::Text> myTitle;        // child "ItemTitle"
    engine::Ref<engine::Image> myImage;       // child "ItemImage"
    engine::Ref<engine::Text> myDescription;  // child "ItemDescription"

    void setItemDetails(const InventoryItemData& data);
    void clearItemDetails();

  protected:
    void OnCreate() override;

  private:
    void ShowParts(bool visible);
};

}  // namespace umbravox
