#pragma once

// How a text sits across its rectangle.
enum class TextAlignment { Left, Centre, Right };
