// A data screen closed over changes typed since its data were last set asks first: "No" keeps
// the screen and the typing; after "Set data" it closes without a word.
#include <gtest/gtest.h>

#include "app/screens/cold_store/cold_store_screen.h"
#include "app/screens/food/food_screen.h"
#include "app/screens/recording_messages.h"
#include "app/screens/typed_fields.h"
#include "app/screens/weather/fixed_weather_screen.h"

namespace tarrow::screens {
namespace {

template <class Screen, class Fields>
void checkClosingOverTyping(ScreenId id, TextBox Fields::*field, const char* typed) {
    ModelState state = freshSession();
    RecordingMessages messages;
    Navigator navigator;
    navigator.openTopLevel(ScreenId::Run);
    Screen screen({state, messages, navigator});
    screen.open();
    screen.setData();
    messages.shown.clear();  // what setting the data said

    (screen.*field).text = typed;
    messages.answers.push_back(Answer::No);
    EXPECT_FALSE(screen.close());
    EXPECT_EQ(messages.last(), kCloseOverTyping);
    EXPECT_TRUE(navigator.isOpen(id));
    EXPECT_EQ((screen.*field).text, typed);

    screen.setData();
    messages.shown.clear();
    EXPECT_TRUE(screen.close());
    EXPECT_TRUE(messages.shown.empty()) << messages.last();
    EXPECT_FALSE(navigator.isOpen(id));
}

TEST(ClosingOverTyping, AsksOnlyWhenTypingWouldBeLost) {
    {
        SCOPED_TRACE("food");
        checkClosingOverTyping<FoodScreen>(ScreenId::Food, &FoodScreen::ProductTxt, "Peas");
    }
    {
        SCOPED_TRACE("cold store");
        checkClosingOverTyping<ColdStoreScreen>(ScreenId::ColdStore,
                                                &ColdStoreScreen::StoreWidthTxt, "3");
    }
    {
        SCOPED_TRACE("fixed weather");
        checkClosingOverTyping<FixedWeatherScreen>(ScreenId::FixedWeather,
                                                   &FixedWeatherScreen::DryBulbTxt, "30");
    }
}

}  // namespace
}  // namespace tarrow::screens
